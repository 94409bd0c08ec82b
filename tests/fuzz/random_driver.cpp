// Runs a fuzz target on random inputs from a fixed seed for a bounded time, for
// builds without libFuzzer. Usage: driver SEED MILLISECONDS.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
    const unsigned seed = argc > 1 ? static_cast<unsigned>(std::strtoul(argv[1], nullptr, 10)) : 1;
    const long budget_ms = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 3000;
    constexpr int MAX_INPUTS = 200000;
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> length(1, 300);
    std::uniform_int_distribution<int> byte(0, 255);
    const auto start = std::chrono::steady_clock::now();
    std::vector<uint8_t> input;
    int runs = 0;
    for (; runs < MAX_INPUTS; ++runs) {
        if (std::chrono::steady_clock::now() - start > std::chrono::milliseconds(budget_ms)) break;
        input.resize(length(random));
        for (auto& b : input) b = static_cast<uint8_t>(byte(random));
        LLVMFuzzerTestOneInput(input.data(), input.size());
    }
    std::printf("%d inputs from seed %u\n", runs, seed);
    return 0;
}
