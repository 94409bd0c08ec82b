/*
 * Reads the element list with plain text searches instead of a full XML parser.
 * parse_bodr_elements cuts the text into atoms, atom_entries collects the label and scalar tags of
 * each one, and attribute and unescaped extract and decode the values. The result is keyed by the
 * atomic number found among the entries themselves.
 */
#include "physics/tools/bodr.h"

#include <stdexcept>

namespace element_data {

namespace {

std::string_view attribute(std::string_view tag, std::string_view name) {
    // The leading blank makes the name match whole: looking for "value" does not stop at an
    // attribute whose longer name ends in "value".
    const std::string key = " " + std::string(name) + "=\"";
    const std::size_t start = tag.find(key);
    if (start == std::string_view::npos) return {};
    const std::size_t begin = start + key.size();
    return tag.substr(begin, tag.find('"', begin) - begin);
}

std::string unescaped(std::string_view text) {
    static const std::pair<std::string_view, char> ENTITIES[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
    std::string out;
    // One pass, so decoded text is not decoded again: "&amp;lt;" gives "&lt;", not "<". Entities
    // outside the table are copied as they stand.
    for (std::size_t i = 0; i < text.size();) {
        bool replaced = false;
        for (const auto& [entity, c] : ENTITIES)
            if (text.substr(i, entity.size()) == entity) {
                out += c;
                i += entity.size();
                replaced = true;
                break;
            }
        if (!replaced) out += text[i++];
    }
    return out;
}

// The dictionary entries of one <atom> ... </atom>.
BodrElement atom_entries(std::string_view atom) {
    BodrElement entries;
    for (std::size_t at = atom.find('<'); at != std::string_view::npos;
         at = atom.find('<', at + 1)) {
        const std::size_t end = atom.find('>', at);
        if (end == std::string_view::npos) break;
        const std::string_view tag = atom.substr(at, end - at + 1);
        const std::string dict_ref(attribute(tag, "dictRef"));
        // Also passes over the <atom> tag itself and closing tags, which carry no dictRef.
        if (dict_ref.empty()) continue;
        if (tag.starts_with("<label")) {
            // A label keeps its value in an attribute, a scalar between its tags. If a dictRef
            // occurs twice in an atom, the later value stays.
            entries[dict_ref] = unescaped(attribute(tag, "value"));
        } else if (tag.starts_with("<scalar")) {
            const std::size_t close = atom.find("</scalar>", end);
            entries[dict_ref] = unescaped(atom.substr(end + 1, close - end - 1));
        }
    }
    return entries;
}

}  // namespace

std::map<int, BodrElement> parse_bodr_elements(std::string_view xml) {
    std::map<int, BodrElement> elements;
    // The blank after "<atom" keeps longer tag names such as <atomArray> from matching.
    for (std::size_t at = xml.find("<atom "); at != std::string_view::npos;
         at = xml.find("<atom ", at + 1)) {
        const std::size_t end = xml.find("</atom>", at);
        if (end == std::string_view::npos)
            throw std::runtime_error("elements.xml: an atom is cut short");
        BodrElement entries = atom_entries(xml.substr(at, end - at));
        const auto number = entries.find("bo:atomicNumber");
        if (number == entries.end())
            throw std::runtime_error("elements.xml: an atom has no number");
        // The number is read before the assignment empties entries, which number points into. A
        // second atom with the same number replaces the first.
        elements[std::stoi(number->second)] = std::move(entries);
    }
    return elements;
}

}  // namespace element_data
