// Fuzz target for the layout names zu reads from the system: any bytes as the keyboard settings
// file, as a rules list and as a keyboard argument give only names that read back as themselves,
// and descriptions without a control byte.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "keyboard/layout_list.h"
#include "keyboard/layout_name.h"
#include "keyboard/system_layout.h"

namespace {

void require(bool holds) {
    if (!holds) std::abort();
}

void requireReadsBack(const zu::LayoutName& name) {
    std::optional<zu::LayoutName> again = zu::parseLayoutName(zu::layoutNameText(name));
    require(again && *again == name);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);

    if (std::optional<zu::LayoutName> name = zu::systemLayout(nullptr, nullptr, text)) requireReadsBack(*name);
    if (std::optional<zu::LayoutName> name = zu::parseLayoutName(text)) requireReadsBack(*name);

    for (const zu::ListedLayout& layout : zu::parseLayoutList(text)) {
        std::optional<zu::LayoutName> name = zu::parseLayoutName(layout.name);
        require(name.has_value());
        requireReadsBack(*name);
        for (char c : layout.description) require(static_cast<unsigned char>(c) >= 0x20 && c != 0x7f);
    }
    zu::layoutListText(zu::parseLayoutList(text));
    return 0;
}
