#include "platform/machine/overrides.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace pc {

namespace {

template <typename T>
struct Named {
    std::string_view name;
    T value;
};

constexpr std::array<Named<Adapter>, 4> ADAPTERS = {{{"vga", Adapter::vga},
                                                     {"ibm8514", Adapter::ibm8514},
                                                     {"ega", Adapter::ega},
                                                     {"none", Adapter::none}}};
constexpr std::array<Named<MouseType>, 6> MICE = {{{"none", MouseType::none},
                                                   {"bus", MouseType::bus},
                                                   {"serial", MouseType::serial},
                                                   {"inport", MouseType::inport},
                                                   {"ps2", MouseType::ps2},
                                                   {"hp", MouseType::hp}}};
constexpr std::array<int, 7> CPUS = {86, 88, 186, 188, 286, 386, 486};

std::optional<long long> number(std::string_view text, long long min, long long max) {
    long long value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < min || value > max) {
        return std::nullopt;
    }
    return value;
}

template <typename T, std::size_t N>
std::optional<T> named(std::string_view text, const std::array<Named<T>, N>& table) {
    for (const auto& entry : table) {
        if (entry.name == text) return entry.value;
    }
    return std::nullopt;
}

// Applies one key=value item; false when the key is unknown or the value bad.
bool apply(MachineOverrides& out, std::string_view key, std::string_view value) {
    if (key == "cpu") {
        auto cpu = number(value, 0, 999);
        if (!cpu || std::find(CPUS.begin(), CPUS.end(), *cpu) == CPUS.end()) return false;
        out.cpu = int(*cpu);
    } else if (key == "fpu") {
        auto fpu = number(value, 0, 4);
        if (!fpu) return false;
        out.fpu = int(*fpu);
    } else if (key == "adapter") {
        if (!(out.adapter = named(value, ADAPTERS))) return false;
    } else if (key == "mono") {
        auto mono = number(value, 0, 1);
        if (!mono) return false;
        out.mono = *mono == 1;
    } else if (key == "mouse") {
        if (!(out.mouse = named(value, MICE))) return false;
    } else if (key == "irq") {
        auto irq = number(value, 0, 15);
        if (!irq) return false;
        out.irq = int(*irq);
    } else if (key == "memory") {
        if (!(out.memory = number(value, 0, 1LL << 40))) return false;
    } else {
        return false;
    }
    return true;
}

}  // namespace

std::optional<MachineOverrides> parse_machine_overrides(std::string_view text, std::string& error) {
    MachineOverrides out;
    if (text.empty()) return out;
    for (;;) {
        std::size_t comma = text.find(',');
        std::string_view item = text.substr(0, comma);
        std::size_t equals = item.find('=');
        if (equals == std::string_view::npos ||
            !apply(out, item.substr(0, equals), item.substr(equals + 1))) {
            error = "QUILLET_MACHINE: bad item \"" + std::string(item) + "\"";
            return std::nullopt;
        }
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return out;
}

}  // namespace pc
