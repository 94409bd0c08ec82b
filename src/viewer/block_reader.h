// Reading a file from its start in large blocks, in order, while helper threads read
// the next blocks ahead: the caller works on one block as the kernel copies the next,
// and reads a block itself where no helper has it ready.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace viewer {

inline constexpr std::size_t READ_BLOCK_BYTES = std::size_t(1) << 20;

// Hands `take` the first `size` bytes of the file, block by block (every block but the
// last READ_BLOCK_BYTES long); stops early at the end of the file or on a read error.
// False when `take` returned false or memory for the buffers ran out.
using TakeBlock = std::function<bool(const char* data, std::size_t bytes)>;
bool read_blocks(int fd, uint64_t size, const TakeBlock& take);

}  // namespace viewer
