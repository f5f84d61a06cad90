#include "settings/ProgramOptions.h"

#include <string_view>
#include <variant>

#include "settings/SettingsKeys.h"

namespace {

struct IntOption {
    int ProgramOptions::*field;
    int defaultValue;
};

struct TextOption {
    std::string ProgramOptions::*field;
    std::string_view defaultText;
};

struct OptionKey {
    std::string_view name;
    std::variant<IntOption, TextOption> type;
};

// Every key of the OPTIONS section that the record carries, with its field and default. The
// order is the order Save writes them in (bTreasureChests before bUseReactor); Load reads the
// same keys and does not depend on the order.
constexpr OptionKey kOptionKeys[] = {
    {"nPredict", IntOption{&ProgramOptions::nPredict, 0}},
    {"bTreasureChests", IntOption{&ProgramOptions::bTreasureChests, 0}},
    {"bUseReactor", IntOption{&ProgramOptions::bUseReactor, 0}},
    {"bSaveGoldCards", IntOption{&ProgramOptions::bSaveGoldCards, 0}},
    {"AlwaysOnTop", IntOption{&ProgramOptions::AlwaysOnTop, 1}},
    {"AlwaysHint", IntOption{&ProgramOptions::AlwaysHint, 1}},
    {"MinimizeToTray", IntOption{&ProgramOptions::MinimizeToTray, 0}},
    {"AlwaysPlayAgain", IntOption{&ProgramOptions::AlwaysPlayAgain, 1}},
    {"PlayTime", IntOption{&ProgramOptions::PlayTime, 0}},
    {"PlaySoundStartup2", IntOption{&ProgramOptions::PlaySoundStartup2, 0}},
    {"SoundFile", TextOption{&ProgramOptions::SoundFile, "Kestrum.wav"}},
    {"PlaySpeed", IntOption{&ProgramOptions::PlaySpeed, 1000}},
    {"WildBingosOnly", IntOption{&ProgramOptions::WildBingosOnly, 1}},
    {"UseWildCard", IntOption{&ProgramOptions::UseWildCard, 1}},
};

template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
// Clang before 17 does not deduce the arguments of an aggregate template by itself.
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

}  // namespace

ProgramOptions ProgramOptions::Defaults() {
    ProgramOptions options;
    for (const OptionKey& key : kOptionKeys) {
        std::visit(
            Overloaded{
                [&](const IntOption& option) { options.*option.field = option.defaultValue; },
                [&](const TextOption& option) {
                    options.*option.field = std::string(option.defaultText);
                },
            },
            key.type);
    }
    return options;
}

void ProgramOptions::Load(const SettingsSnapshot& settings) {
    for (const OptionKey& key : kOptionKeys) {
        std::visit(Overloaded{
                       [&](const IntOption& option) {
                           this->*option.field =
                               settings.GetInt(kOptionsSection, key.name, option.defaultValue);
                       },
                       [&](const TextOption& option) {
                           this->*option.field =
                               settings.GetString(kOptionsSection, key.name, option.defaultText);
                       },
                   },
                   key.type);
    }
}

bool ProgramOptions::Save(const CConfig& config) const {
    IniFile::Entries entries;
    for (const OptionKey& key : kOptionKeys) {
        // Integers as plain decimal text, as "%d" formats them.
        std::string text = std::visit(
            Overloaded{
                [&](const IntOption& option) { return std::to_string(this->*option.field); },
                [&](const TextOption& option) { return this->*option.field; },
            },
            key.type);
        entries.emplace_back(key.name, std::move(text));
    }
    return config.WriteStrings(kOptionsSection, entries);
}
