/*
 * Binds the store page address through a check, so that text UrlOpener does not take for a web
 * address is reported along with the text itself.
 */
#include "game/Settings/StorePageSettings.h"

#include "engine/assets/FieldValue.h"
#include "engine/platform/UrlOpener.h"

namespace hf::game {

void StorePageSettings::DescribeFields(Binder<StorePageSettings>& binder) {
    binder.Custom("url", &StorePageSettings::url, [](StorePageSettings& settings, const FieldValue& value) {
        const std::string url = value.AsString();
        if (!UrlOpener::IsWebAddress(url)) value.Fail("the store page must be an http or https address, got '" + url + "'");
        settings.url = url;
    });
}

} // namespace hf::game
