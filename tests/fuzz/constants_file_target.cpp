// Constant.Dbs: any file reads as the listing that 62 reads of a DOS text-mode
// stream with a 58-byte line buffer give, modelled here a character at a time.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "calc/constants.h"
#include "fuzz_check.h"
#include "sandbox.h"

namespace {

// The characters a DOS text-mode read delivers: CR LF is LF, Ctrl+Z ends the file.
class TextStream {
  public:
    explicit TextStream(std::string_view raw) : raw_(raw) {}
    bool at_end() const { return at_ >= raw_.size() || raw_[at_] == '\x1A'; }
    char get() {
        if (raw_[at_] == '\r' && at_ + 1 < raw_.size() && raw_[at_ + 1] == '\n') ++at_;
        return raw_[at_++];
    }

  private:
    std::string_view raw_;
    std::size_t at_ = 0;
};

// One read of at most limit characters that stops after a line feed; the row is
// what a C string of it shows, without the line feed.
std::string read_row(TextStream& stream, std::size_t limit) {
    std::string buffer;
    while (buffer.size() < limit && !stream.at_end()) {
        const char c = stream.get();
        buffer += c;
        if (c == '\n') break;
    }
    const std::size_t end = std::min(buffer.find('\n'), buffer.find('\0'));
    return buffer.substr(0, end);
}

calc::ConstantsListing modelled_listing(std::string_view raw) {
    TextStream stream(raw);
    calc::ConstantsListing listing;
    for (int read = 0; read < 2 * calc::LISTING_ROWS && !stream.at_end(); ++read) {
        std::string& row = read < calc::LISTING_ROWS ? listing.left[read]
                                                     : listing.right[read - calc::LISTING_ROWS];
        row = read_row(stream, calc::LISTING_READ_LIMIT);
    }
    return listing;
}

const std::string& listing_path() {
    static const std::string path = (fuzz::sandbox() / "Constant.Dbs").string();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view raw(reinterpret_cast<const char*>(data), size);
    std::FILE* file = std::fopen(listing_path().c_str(), "wb");
    if (!file) fuzz::fail("cannot write the listing");
    std::fwrite(raw.data(), 1, raw.size(), file);
    std::fclose(file);
    const auto listing = calc::read_constants_listing(listing_path());
    std::remove(listing_path().c_str());
    fuzz::check(listing.has_value(), "a readable file gave no listing");
    const calc::ConstantsListing model = modelled_listing(raw);
    for (int row = 0; row < calc::LISTING_ROWS; ++row) {
        fuzz::check(listing->left[row] == model.left[row], "left half differs from the stream");
        fuzz::check(listing->right[row] == model.right[row], "right half differs from the stream");
    }
    return 0;
}
