#include "game/app/QVPopupAgreementManager.h"

#include <cstdio>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/l10n/Localization.h"
#include "engine/services/Network.h"
#include "engine/services/WebBrowser.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/Paths.h"

namespace game {

namespace {

// A file's path as a file:// address: every byte but letters, digits, "-._~/" percent-encoded.
std::string FileAddress(const std::filesystem::path& _file) {
    std::string address = "file://";
    for (const unsigned char c : std::filesystem::absolute(_file).lexically_normal().string()) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '.' || c == '_' || c == '~' || c == '/';
        if (plain) {
            address += static_cast<char>(c);
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            address += escaped;
        }
    }
    return address;
}

}  // namespace

void QVPopupAgreementManager::Awake() { _instance = this; }

void QVPopupAgreementManager::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

std::string_view QVPopupAgreementManager::AnchorName(Anchor _anchor) {
    switch (_anchor) {
        case Anchor::textBox_priv_a: return "textBox_priv_a";
        case Anchor::textBox_tou_a: return "textBox_tou_a";
        case Anchor::textBox_analytics_a: return "textBox_analytics_a";
        case Anchor::textBox_ads_a: return "textBox_ads_a";
    }
    return "textBox_priv_a";
}

std::string QVPopupAgreementManager::AgreementAddress(Anchor _anchor) {
    const std::string anchor(AnchorName(_anchor));
    engine::KeyValueStore& store = engine::KeyValueStore::Current();
    const bool online = engine::Network::Current().Reachability() != engine::NetworkReachability::NotReachable ||
                        store.HasKey(anchor);
    if (online) {
        store.SetInt(anchor, 1);
        return engine::Localization::Current().Translate(AgreementTerm) + "/#" + anchor;
    }
    return FileAddress(engine::Paths::ContentDirectory() / OfflinePage) + "#" + anchor;
}

void QVPopupAgreementManager::ShowAgreement(Anchor _anchor) {
    const std::string address = AgreementAddress(_anchor);
    engine::Log::Info("agreement page: {}", address);
    engine::WebBrowser::Current().Open(address);
}

void QVPopupAgreementManager::AgreementClicked(Anchor _anchor) { ShowAgreement(_anchor); }

}  // namespace game
