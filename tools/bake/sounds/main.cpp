// Each file of art/sounds is a sound set. It gives its recordings under Sounds/ and its table under AudioAssets/.

#include "bake/common/baker.h"
#include "bake/sounds/synthesis.h"

namespace wick::bake {
namespace {

namespace fs = std::filesystem;

struct Job {
    std::string path;
    Take take;
};

Take Commentary(const std::string& line) {
    return {.layers = {{.kind = LayerKind::Speech, .hz = 142, .text = line, .pace = 1.05f}}, .muffle = 7000};
}

// Takes the group by value because its lines are appended as takes, after the written ones. Clips
// are numbered from 1 in that order: two takes and one line of group "six" give Sounds/six_1 to
// Sounds/six_3. The path holds nothing but id and number, so ids must differ across all sets.
JsonValue AddGroup(Group group, std::vector<Job>& jobs) {
    for (const std::string& line : group.lines) group.takes.push_back(Commentary(line));
    std::vector<std::string> clips;
    for (const Take& take : group.takes) {
        clips.push_back(fmt::format("Sounds/{}_{}", group.id, clips.size() + 1));
        jobs.push_back({clips.back(), take});
    }
    return JsonValue::Object{
        {"groupID", group.id},
        {"volume", group.volume},
        {"pitch", JsonValue::Array{group.pitch.x, group.pitch.y}},
        {"audioMixer", group.mixer},
        {"clips", ToJson(clips)},
        {"randomize", clips.size() > 1},
    };
}

JsonValue AddSet(const fs::path& file, std::vector<Job>& jobs) {
    // Gathers groups of one source even if they lie apart in the file. Sources come out sorted by
    // name, groups in file order.
    std::map<std::string, JsonValue::Array> groupsBySource;
    for (const Group& group : FromJsonText<std::vector<Group>>(ReadSource(file))) {
        groupsBySource[group.source].push_back(AddGroup(group, jobs));
    }
    JsonValue sources;
    for (const auto& [source, groups] : groupsBySource) {
        sources.Push(JsonValue::Object{{"Source", source}, {"Groups", groups}});
    }
    return JsonValue::Object{{"Sources", sources}};
}

void BakeSounds(const Folders& folders) {
    const fs::path recipes = folders.Art() / "sounds";
    std::vector<Job> jobs;
    for (const fs::path& file : FilesIn(recipes, ".json")) {
        // AddSet also fills the job list, so all tables are done before any recording starts.
        WriteAsset(folders.assets / "AudioAssets" / file.filename(), AddSet(file, jobs).Dump(1));
    }
    InParallel(jobs.size(), [&](size_t i) {
        const Job& job = jobs[i];
        // Seeding from the path makes a recording independent of the order in which workers pick
        // up jobs. A clip that gets a new number also gets new random values.
        const Waveform signal = Record(job.take, recipes, std::hash<std::string>{}(job.path));
        // The table names clips without this extension.
        WriteAsset(folders.assets / (job.path + ".wav"), EncodeWav(signal, job.take.stereo));
    });
}

}  // namespace
}  // namespace wick::bake

int main(int argc, char** argv) {
    return wick::bake::RunBaker(argc, argv, wick::bake::BakeSounds);
}
