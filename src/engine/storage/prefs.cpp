#include "engine/storage/prefs.h"

#include <algorithm>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/base/text.h"
#include "engine/scene/time.h"
#include "engine/storage/background_writer.h"
#include "engine/storage/damaged_files.h"
#include "engine/storage/files.h"

namespace wick {
namespace fs = std::filesystem;
namespace {

using Value = std::variant<int, float, std::string>;

// Hashed, as the game reads some settings by name every frame; looked up by a string_view without copying it.
struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};
using Values = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;

constexpr const char* kSections[] = {"int", "float", "string"};  // in the order of Value's kinds
constexpr double kLongestUnsaved = 0.5;                          // seconds

// Not per run, so that a copy taken in an earlier run never passes for current: making and ending a run's store
// count as changes too.
uint64_t changeCount = 1;

struct Store {
    Values values;
    std::optional<BackgroundWriter> writer;
    std::optional<double> changedAt;
    bool saveAsked = false;
    uint64_t handed = 0;  // changeCount at the last hand-over to the writer

    Store() { ++changeCount; }
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;
    ~Store() { ++changeCount; }

    void NoteChange() {
        ++changeCount;
        if (!changedAt) changedAt = Time::RealNow();
    }
};

Store& TheStore() {
    return PerRun<Store>();
}

// In the order of the keys, so that the same settings always make the same file.
JsonValue Encode(const Values& values) {
    std::vector<const Values::value_type*> entries;
    entries.reserve(values.size());
    for (const auto& entry : values) entries.push_back(&entry);
    std::ranges::sort(entries, std::less<>{},
                      [](const Values::value_type* entry) { return std::string_view(entry->first); });

    JsonValue::Object sections[std::size(kSections)];
    for (const auto* entry : entries) {
        const auto& [key, value] = *entry;
        sections[value.index()].emplace_back(key, std::visit([](const auto& held) { return JsonValue(held); }, value));
    }
    JsonValue file;
    for (size_t i = 0; i < std::size(kSections); ++i) file.Set(kSections[i], std::move(sections[i]));
    return file;
}

Values Decode(const JsonValue& file) {
    file.AsObject();
    Values values;
    const auto read = [&](const char* section, auto as) {
        if (file[section].IsNull()) return;
        for (const auto& [key, value] : file[section].AsObject()) values[key] = (value.*as)();
    };
    read(kSections[0], &JsonValue::AsInt);
    read(kSections[1], &JsonValue::AsFloat);
    read(kSections[2], &JsonValue::AsString);
    return values;
}

/// Keeps a damaged file for whoever wants to rescue it, never over an earlier one.
void SetAside(const fs::path& file, std::string_view reason) {
    fs::path aside = file.string() + ".damaged";
    for (int n = 2; FactsOf(aside).kind != FileKind::Missing && n < 1000; ++n) {
        aside = fmt::format("{}.damaged{}", file.string(), n);
    }
    (void)RenameFile(file, aside);
    Log::Error("{} is damaged ({}); it is kept as {}", file.string(), reason, aside.filename().string());
}

// What one copy of the settings gave.
struct Copy {
    std::optional<Values> values;          // none when it is missing, damaged or out of reach
    bool wasThere = false;                 // something other than nothing lay in its place
    std::optional<FileStatus> outOfReach;  // why it could not be read, when the cause says nothing of its contents

    bool HoldsAny() const { return values && !values->empty(); }
};

// A copy that is damaged is set aside. One that cannot be read now, for want of a permission, a descriptor or the
// disk, is left where it is, so that a later start that can read it goes on from it.
Copy Load(const fs::path& file) {
    const FileBytes read = ReadPlainFile(file, kLargestStore);
    Copy copy{.wasThere = !read.status.IsMissing()};
    if (!read.bytes && read.status.IsMissing()) return copy;
    if (!read.bytes && !read.status.IsInThePlace()) {
        Log::Error("{} cannot be read now: {}. It is left as it is, and nothing is saved over it in this run",
                   file.string(), read.status.Cause());
        copy.outOfReach = read.status;
        return copy;
    }
    if (!read.bytes) {
        SetAside(file, read.status.Error() == FileStatus::kTooLarge
                           ? fmt::format("it holds more than {} bytes", kLargestStore)
                           : read.status.Cause());
        return copy;
    }
    try {
        copy.values = Decode(JsonValue::Parse(*read.bytes));
    } catch (const JsonError& error) {
        SetAside(file, error.what());
    }
    return copy;
}

template <class T>
const T* Find(std::string_view key) {
    const auto entry = TheStore().values.find(key);
    return entry == TheStore().values.end() ? nullptr : std::get_if<T>(&entry->second);
}

template <class T>
void Put(std::string_view key, const auto& value) {
    if (const T* held = Find<T>(key); held && *held == value) return;
    TheStore().values.insert_or_assign(std::string(key), T(value));
    TheStore().NoteChange();
}

void HandToWriter(Store& store) {
    if (!store.changedAt || !store.writer) return;
    store.changedAt.reset();
    store.handed = changeCount;
    store.writer->Write([values = store.values] { return Encode(values).Dump(1) + "\n"; }, store.handed);
}

}  // namespace

int Prefs::GetInt(std::string_view key, int fallback) {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float Prefs::GetFloat(std::string_view key, float fallback) {
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Prefs::SetInt(std::string_view key, int value) {
    Put<int>(key, value);
}

void Prefs::SetFloat(std::string_view key, float value) {
    // JSON has no infinity, and one bad number must not cost the player the whole file.
    Put<float>(key, std::isfinite(value) ? value : 0.0f);
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    Put<std::string>(key, value);
}

bool Prefs::HasKey(std::string_view key) {
    return TheStore().values.contains(key);
}

void Prefs::DeleteKey(std::string_view key) {
    if (TheStore().values.erase(std::string(key)) > 0) TheStore().NoteChange();
}

void Prefs::DeleteAll() {
    TheStore().values.clear();
    TheStore().NoteChange();
}

void Prefs::Save() {
    TheStore().saveAsked = true;
}

JsonValue Prefs::ToJson() {
    return Encode(TheStore().values);
}

void Prefs::Open(const fs::path& file) {
    Store& store = TheStore();
    const fs::path spareFile = BackgroundWriter::SpareOf(file);
    Copy held = Load(file);
    // Every start writes some settings, so a file that holds none beside a spare that holds some was emptied by
    // something else: a sync, a cleaner or a restore cut short. It counts as lost.
    if (!held.HoldsAny()) {
        Copy spare = Load(spareFile);
        const bool goOnFromSpare = spare.HoldsAny() || (!held.values && spare.values);
        if (goOnFromSpare) {
            Log::Error("Going on from the last good copy of the settings, as {} {}", file.string(),
                       held.values     ? "held none"
                       : held.wasThere ? "could not be read"
                                       : "is missing");
            held.values = std::move(spare.values);
            store.NoteChange();
        } else if (!held.values && (held.wasThere || spare.wasThere) && !held.outOfReach && !spare.outOfReach) {
            DamagedFiles::Note(Loss::Progress);
        }
        if (!held.outOfReach) held.outOfReach = spare.outOfReach;
    }
    store.values = held.values.value_or(Values{});
    ++changeCount;
    if (held.outOfReach) {
        // Kept safe: the copy that could not be read may be the newest, and a later start may read it.
        DamagedFiles::Note(Loss::ProgressOutOfReach, held.outOfReach->Cause());
        return;
    }
    store.writer.emplace(file);
    HandToWriter(store);
}

// Whole frames only, so that the file never holds half of a change that spans several keys.
void Prefs::EndFrame() {
    Store& store = TheStore();
    const bool asked = std::exchange(store.saveAsked, false);
    if (store.changedAt && (asked || Time::RealNow() - *store.changedAt >= kLongestUnsaved)) HandToWriter(store);
}

uint64_t Prefs::Changes() {
    return changeCount;
}

uint64_t Prefs::ChangesHanded() {
    return TheStore().handed;
}

bool Prefs::HasChangesToHand() {
    return TheStore().changedAt.has_value();
}

uint64_t Prefs::ChangesInFile() {
    const Store& store = TheStore();
    return store.writer ? store.writer->WrittenVersion() : 0;
}

int PrefsInt::Get(int fallback) const {
    if (seen != changeCount) {
        const int* value = Find<int>(key);
        held = value ? std::optional(*value) : std::nullopt;
        seen = changeCount;
    }
    return held.value_or(fallback);
}

void PrefsInt::Set(int value) {
    Get();
    if (held != value) Prefs::SetInt(key, value);
}

void Prefs::SaveAndWait() {
    Store& store = TheStore();
    HandToWriter(store);
    if (store.writer) store.writer->Finish();
}

}  // namespace wick
