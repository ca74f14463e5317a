#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/l10n/LanguageTable.h"
#include "engine/l10n/TermParameters.h"

namespace engine {

// The texts the player reads, in the current language. A term missing from the current language
// is taken from English; one missing from English too shows its key (and is logged once per key).
class Localization {
public:
    static constexpr const char* FallbackLanguage = "en";

    Localization() = default;
    Localization(const Localization&) = delete;
    Localization& operator=(const Localization&) = delete;

    // Adds every "*.json" table of the folder, in file-name order; the number of languages added.
    // Unreadable or malformed files are skipped with one log line each.
    int LoadDirectory(const std::filesystem::path& _folder);
    // Adds one table given as text (_origin names it in the log). False, with one log line, when
    // the text is malformed or its language is already loaded.
    bool LoadTable(std::string_view _text, std::string_view _origin);

    // The loaded languages, in load order.
    std::vector<Language> Languages() const;
    // The language with that code, or null when none is loaded.
    const Language* FindLanguage(std::string_view _code) const;

    // The current language's code; English until another is chosen. The game saves it with its
    // settings and sets it back on start.
    const std::string& CurrentLanguage() const { return current; }
    // Switches language and raises LanguageChanged when the code differs from the current one.
    // False (and nothing changes) when no table for the code is loaded.
    bool SetCurrentLanguage(std::string_view _code);
    bool IsRightToLeft() const;

    // The term in the current language, with its "{NAME}" parameters filled.
    std::string Translate(std::string_view _term, const TermParameters& _parameters = {}) const;
    // True when the current language or English has the term.
    bool HasTerm(std::string_view _term) const;

    // Raised with the new language's code after every change of the current language.
    Event<const std::string&> LanguageChanged;

    // The process-wide service game code reaches like a static; with none installed, one built-in
    // instance (which holds no tables until some are loaded into it).
    static Localization& Current();
    // Makes _localization the current one (null restores the built-in); returns the one installed
    // before. The caller keeps it alive while installed.
    static Localization* Install(Localization* _localization);

private:
    const LanguageTable* FindTable(std::string_view _code) const;
    const std::string* FindTerm(std::string_view _term) const;

    std::vector<LanguageTable> tables;
    std::string current = FallbackLanguage;
    mutable std::set<std::string, std::less<>> reportedMissing;
};

}  // namespace engine
