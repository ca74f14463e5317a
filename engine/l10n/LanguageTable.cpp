#include "engine/l10n/LanguageTable.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace engine {

namespace {

using Json = nlohmann::json;

std::optional<std::string> Text(const Json& _object, const char* _member) {
    const auto it = _object.find(_member);
    if (it == _object.end() || !it->is_string() || it->get_ref<const std::string&>().empty()) return std::nullopt;
    return it->get<std::string>();
}

LanguageTable::ParseResult Failure(std::string _why) { return {std::nullopt, std::move(_why)}; }

}  // namespace

LanguageTable::ParseResult LanguageTable::Parse(std::string_view _text) {
    Json root;
    try {
        root = Json::parse(_text);
    } catch (const Json::exception& error) {
        return Failure(fmt::format("not valid JSON: {}", error.what()));
    }
    if (!root.is_object()) return Failure("the top level is not an object");

    const auto language = root.find("language");
    if (language == root.end() || !language->is_object()) return Failure("no \"language\" object");
    LanguageTable table;
    const std::optional<std::string> code = Text(*language, "code");
    const std::optional<std::string> name = Text(*language, "name");
    if (!code) return Failure("\"language\" has no \"code\" text");
    if (!name) return Failure("\"language\" has no \"name\" text");
    table.language.code = *code;
    table.language.displayName = *name;
    if (const auto rtl = language->find("rightToLeft"); rtl != language->end()) {
        if (!rtl->is_boolean()) return Failure("\"rightToLeft\" is not true or false");
        table.language.rightToLeft = rtl->get<bool>();
    }

    const auto terms = root.find("terms");
    if (terms == root.end() || !terms->is_object()) return Failure("no \"terms\" object");
    for (const auto& [key, value] : terms->items()) {
        if (!value.is_string()) return Failure(fmt::format("term \"{}\" is not a text", key));
        table.terms.emplace(key, value.get<std::string>());
    }
    return {std::move(table), {}};
}

}  // namespace engine
