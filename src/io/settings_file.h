// The settings file: the recent documents, the user's defaults (the appearance of new
// objects and the scene a new document starts with), the interface language.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "document/language.h"
#include "document/object_table.h"
#include "document/reserved_rows.h"
#include "io/file_problem.h"

namespace varn3d {

inline constexpr int kRecentLimit = 10;
inline constexpr int kDefaultAutosaveSeconds = 60;
inline constexpr int kMaxAutosaveSeconds = 3600;

struct AppSettings {
    std::vector<std::string> Recent;         // most recent first
    TmyObject Defaults = FactoryDefaults();  // the one record of the user's defaults
    Language InterfaceLanguage = Language::Simplified;
    bool RestoreDesktopEffects = false;             // the hidden option kept on the "Aero" line
    int AutosaveSeconds = kDefaultAutosaveSeconds;  // written only when changed
};

// "$XDG_CONFIG_HOME/varn3d/Varn3D.ini", else "$HOME/.config/varn3d/Varn3D.ini"; empty
// when neither is set.
std::string SettingsPath(const char* xdgConfigHome, const char* home);
std::string SettingsPathFromEnvironment();

// Reads the file into `settings`; a missing file keeps the defaults. Values out of the
// range of their field keep their defaults and are reported.
std::vector<FileProblem> ReadSettings(const std::string& path, AppSettings& settings);

// Writes the file atomically, creating its folder.
std::optional<FileProblem> WriteSettings(const std::string& path, const AppSettings& settings);

// Puts `path` at the top of the recent list, once, keeping at most ten entries. With
// `skipIfFirst`, a path already at the top leaves the list alone.
void AddRecent(std::vector<std::string>& recent, const std::string& path, bool skipIfFirst);

// The save-defaults button: the live scene of the working table becomes the defaults.
void SaveDefaults(ObjectTable& table, TmyObject& defaults);
// The restore-defaults button: the scene of the working table from the defaults.
void RestoreDefaults(ObjectTable& table, const TmyObject& defaults);

}  // namespace varn3d
