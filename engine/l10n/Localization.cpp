#include "engine/l10n/Localization.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Text tables are a few kilobytes; anything this big is not one and is not read into memory.
constexpr std::uintmax_t MaxTableBytes = 4u << 20;

Localization* installed = nullptr;

Localization& BuiltIn() {
    static Localization builtIn;
    return builtIn;
}

}  // namespace

int Localization::LoadDirectory(const std::filesystem::path& _folder) {
    std::error_code error;
    std::vector<std::filesystem::path> files;
    for (std::filesystem::directory_iterator it(_folder, error), end; !error && it != end; it.increment(error))
        if (it->path().extension() == ".json") files.push_back(it->path());
    if (error) {
        Log::Error("cannot read the text tables in {}: {}", _folder.string(), error.message());
        return 0;
    }
    std::sort(files.begin(), files.end());

    int added = 0;
    for (const std::filesystem::path& file : files) {
        const std::uintmax_t size = std::filesystem::file_size(file, error);
        if (error || size > MaxTableBytes) {
            Log::Error("text table {} skipped: {}", file.string(), error ? error.message() : "larger than 4 MiB");
            continue;
        }
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        if (in.is_open()) text << in.rdbuf();
        if (!in.is_open() || in.bad()) {
            Log::Error("text table {} skipped: cannot read it", file.string());
            continue;
        }
        if (LoadTable(text.str(), file.string())) ++added;
    }
    return added;
}

bool Localization::LoadTable(std::string_view _text, std::string_view _origin) {
    LanguageTable::ParseResult parsed = LanguageTable::Parse(_text);
    if (!parsed.table) {
        Log::Error("text table {} skipped: {}", _origin, parsed.error);
        return false;
    }
    if (FindTable(parsed.table->language.code)) {
        Log::Error("text table {} skipped: language \"{}\" is already loaded", _origin, parsed.table->language.code);
        return false;
    }
    tables.push_back(std::move(*parsed.table));
    return true;
}

std::vector<Language> Localization::Languages() const {
    std::vector<Language> languages;
    languages.reserve(tables.size());
    for (const LanguageTable& table : tables) languages.push_back(table.language);
    return languages;
}

const Language* Localization::FindLanguage(std::string_view _code) const {
    const LanguageTable* table = FindTable(_code);
    return table ? &table->language : nullptr;
}

bool Localization::SetCurrentLanguage(std::string_view _code) {
    if (!FindTable(_code)) {
        Log::Warning("language \"{}\" has no text table; staying with \"{}\"", _code, current);
        return false;
    }
    if (_code == current) return true;
    current = _code;
    LanguageChanged.Invoke(current);
    return true;
}

bool Localization::IsRightToLeft() const {
    const Language* language = FindLanguage(current);
    return language && language->rightToLeft;
}

std::string Localization::Translate(std::string_view _term, const TermParameters& _parameters) const {
    if (const std::string* text = FindTerm(_term)) return FillParameters(*text, _parameters);
    if (!reportedMissing.contains(_term)) {
        reportedMissing.emplace(_term);
        Log::Warning("missing text term \"{}\" (language \"{}\")", _term, current);
    }
    return std::string(_term);
}

bool Localization::HasTerm(std::string_view _term) const { return FindTerm(_term) != nullptr; }

const LanguageTable* Localization::FindTable(std::string_view _code) const {
    const auto it = std::find_if(tables.begin(), tables.end(), [&](const LanguageTable& t) { return t.language.code == _code; });
    return it == tables.end() ? nullptr : &*it;
}

const std::string* Localization::FindTerm(std::string_view _term) const {
    for (const std::string_view code : {std::string_view(current), std::string_view(FallbackLanguage)}) {
        if (const LanguageTable* table = FindTable(code))
            if (const auto it = table->terms.find(_term); it != table->terms.end()) return &it->second;
    }
    return nullptr;
}

Localization& Localization::Current() { return installed ? *installed : BuiltIn(); }

Localization* Localization::Install(Localization* _localization) { return std::exchange(installed, _localization); }

}  // namespace engine
