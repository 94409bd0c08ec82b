#include "platform/machine/number_locale.h"

#include <langinfo.h>
#include <locale.h>

#include <string_view>

namespace pc {

char locale_decimal_separator() {
    const locale_t user = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (user == static_cast<locale_t>(nullptr)) return '.';
    const std::string_view radix = nl_langinfo_l(RADIXCHAR, user);
    const char separator = radix == "," ? ',' : '.';
    freelocale(user);
    return separator;
}

}  // namespace pc
