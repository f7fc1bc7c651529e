/*
 * Keeps the preferences in memory as text and writes them back as a whole. Reads and changes go
 * through Current, which loads the file when the data folder differs from the one held; changes
 * only mark the store, and Save does the writing.
 */
#include "engine/core/Prefs.h"

#include <QSettings>
#include <cmath>
#include <map>
#include <set>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace engine::Prefs {
namespace {

// The game reads some preferences every frame, so they are held here and QSettings only loads and stores them.
struct Store {
    std::string folder;
    std::map<std::string, QString> values;
    bool changed = false;

    QString FileName() const { return QString::fromStdString(folder + "/preferences.ini"); }
};

Store store;

Store& Current() {
    if (store.folder != Files::DataDir()) {
        // Replaces everything held, unsaved changes included, so Save has to come before a change
        // of folder.
        store = {.folder = Files::DataDir()};
        const QSettings file(store.FileName(), QSettings::IniFormat);
        for (const QString& key : file.allKeys()) store.values[key.toStdString()] = file.value(key).toString();
    }
    return store;
}

QString Get(const std::string& key) {
    const auto& values = Current().values;
    const auto found = values.find(key);
    return found == values.end() ? QString() : found->second;
}

void Set(const std::string& key, const QString& value) {
    // Has is asked as well because Get gives empty text for a missing key: a new key set to ""
    // would otherwise pass for unchanged.
    if (Has(key) && Get(key) == value) return;
    Current().values[key] = value;
    store.changed = true;
}

}  // namespace

bool Has(const std::string& key) {
    return Current().values.contains(key);
}

int GetInt(const std::string& key, int fallback) {
    bool valid = false;
    const int value = Get(key).toInt(&valid);
    // A stored "12.5" does not read as a whole number and gives the fallback.
    return valid ? value : fallback;
}

float GetFloat(const std::string& key, float fallback) {
    bool valid = false;
    const float value = Get(key).toFloat(&valid);
    // Text such as "inf" or "nan" reads as a valid float, hence the second test.
    return valid && std::isfinite(value) ? value : fallback;
}

std::string GetString(const std::string& key, const std::string& fallback) {
    return Has(key) ? Get(key).toStdString() : fallback;
}

void SetInt(const std::string& key, int value) {
    Set(key, QString::number(value));
}

void SetFloat(const std::string& key, float value) {
    // Writes the shortest text that reads back as the same float: 0.1F is stored as "0.1".
    Set(key, QString::fromStdString(fmt::to_string(value)));
}

void SetString(const std::string& key, const std::string& value) {
    Set(key, QString::fromStdString(value));
}

void Delete(const std::string& key) {
    if (Current().values.erase(key) > 0) store.changed = true;
}

void DeleteAll() {
    Current().values.clear();
    store.changed = true;
}

void Save() {
    if (!store.changed) return;
    store.changed = false;
    QSettings file(store.FileName(), QSettings::IniFormat);
    // Without this, keys deleted in memory would stay in the file.
    file.clear();
    for (const auto& [key, value] : store.values) file.setValue(QString::fromStdString(key), value);
    // Writes now, so that the status below tells of this write.
    file.sync();
    if (file.status() == QSettings::AccessError) Log::Error("cannot write {}", file.fileName().toStdString());
}

}  // namespace engine::Prefs
