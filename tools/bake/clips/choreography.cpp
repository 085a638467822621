/*
 * Bakes a script of key poses into clips with one pose per frame. The reader gathers performances,
 * each an unbroken movement with keys and one or more sections; then the keys are resolved against
 * the body plan, and each section is sampled frame by frame into its own clip. Sections share the
 * keys and the gait of their performance, so movement runs on across a cut.
 */
#include "bake/clips/choreography.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "bake/clips/gait.h"
#include "bake/clips/key_pose.h"

namespace wick::bake {
namespace {

/// A clip's share of a performance: from its first frame to where the next one starts.
struct Section {
    // Counted from the start of the performance, not of the clip.
    int firstFrame = 0;
    BakedClip clip;
};

/// One unbroken movement, which may be cut into several clips.
struct Performance {
    std::vector<Section> sections;
    std::vector<std::pair<int, KeyPose>> keys;
    std::optional<Gait> gait;
    int loopLength = 0;  // frames; 0 for a movement that does not loop
    bool mirrored = false;
    float travel = 1;  // stretches the root's path
};

// The values are read in the order written here, which braces guarantee and a call's parentheses
// would not.
Gait ReadGait(Script& script) {
    return {script.Number(), script.Number(), script.Number(), script.Length(),
            script.Length(), script.Length(), script.Number(), script.Number()};
}

class Reader {
public:
    explicit Reader(const std::filesystem::path& file) : script_(file) {}

    // A word that ends in a colon, such as "12:", opens a key at that frame. Words about the clip
    // are tried before pose words, so they win if a name means both.
    std::vector<Performance> ReadAll() {
        while (!script_.AtEnd()) {
            const std::string word = script_.Word();
            if (word == "clip")
                StartPerformance();
            else if (performances_.empty())
                script_.Fail("expected \"clip\"");
            else if (word.ends_with(':'))
                StartKey(std::stoi(word));
            else if (!ReadAboutClip(word) && !ReadPose(word))
                script_.Fail(fmt::format("unknown word \"{}\"", word));
        }
        return performances_;
    }

private:
    Performance& Current() { return performances_.back(); }
    int KeyFrame() { return Current().keys.empty() ? 0 : Current().keys.back().first; }

    void StartPerformance() {
        const std::string name = script_.Word();
        Performance performance;
        performance.sections.resize(1);
        // Copies the whole performance, with its keys, gait and sections, before push_back can
        // move the one it refers to.
        if (script_.Accept("like")) performance = Named(script_.Word());
        performance.sections.front().clip.name = name;
        performances_.push_back(performance);
    }

    // Looks only at the first clip of each performance, so a clip begun with "then" can't be named
    // here.
    const Performance& Named(const std::string& name) const {
        for (const Performance& performance : performances_) {
            if (performance.sections.front().clip.name == name) return performance;
        }
        script_.Fail(fmt::format("there is no clip \"{}\" above", name));
    }

    void StartKey(int frame) {
        auto& keys = Current().keys;
        // The first key must be at frame 0 and each later one beyond the last. After "like" the
        // copied keys count too, so new ones can only follow them.
        if (keys.empty() ? frame != 0 : frame <= KeyFrame()) script_.Fail("keys start at frame 0 and rise");
        // Starts as a copy of the key before, so a key has to state only what changes.
        keys.emplace_back(frame, keys.empty() ? KeyPose{} : keys.back().second);
    }

    bool ReadPose(const std::string& word) {
        // Before the first key there is no pose to change; the word is then refused as unknown.
        return !Current().keys.empty() && Current().keys.back().second.Read(word, script_);
    }

    // Loop, mirrored, travel and gait hold for the whole performance; rows, events and areas go to
    // the newest section.
    bool ReadAboutClip(const std::string& word) {
        Performance& performance = Current();
        Section& section = performance.sections.back();
        if (word == "loop")
            performance.loopLength = script_.Integer();
        else if (word == "mirrored")
            performance.mirrored = !performance.mirrored;
        else if (word == "travel")
            performance.travel = script_.Number();
        else if (word == "gait")
            performance.gait = ReadGait(script_);
        else if (word == "row")
            section.clip.rows.push_back(script_.Word());
        else if (word == "onlyrow")
            section.clip.rows = {script_.Word()};
        else if (word == "event")
            ReadEvent(section);
        else if (word == "area")
            ReadAreas(section.clip);
        else if (word == "then")
            StartSection();
        else
            return false;
        return true;
    }

    void ReadEvent(Section& section) {
        // Without a number the event falls on the latest key. Marks count from the start of their
        // section: frame 30 in a section that begins at 24 is stored as 6.
        const int frame = script_.AtNumber() ? script_.Integer() : KeyFrame();
        section.clip.motion.marks[script_.Word()] = frame - section.firstFrame;
    }

    void ReadAreas(BakedClip& clip) {
        clip.olderArea = {script_.Length(), script_.Length()};
        clip.newerArea = {script_.Length(), script_.Length()};
    }

    void StartSection() {
        // The cut falls on the latest key, so "then" belongs after the key at which the new clip
        // starts.
        Section section{.firstFrame = KeyFrame(), .clip = {}};
        section.clip.name = script_.Word();
        Current().sections.push_back(section);
    }

    Script script_;
    std::vector<Performance> performances_;
};

// Needs at least one key, which BakeClips checks. A loop is closed by repeating the first stance
// at its end: keys at 0, 10 and 20 with a loop of 30 get a fourth at 30.
std::vector<StanceKey> ResolveKeys(const Performance& performance, const BodyPlan& plan) {
    std::vector<StanceKey> keys;
    keys.reserve(performance.keys.size() + 1);
    for (const auto& [frame, pose] : performance.keys) keys.push_back({frame, pose.Resolve(plan)});
    if (performance.loopLength > keys.back().frame) keys.push_back({performance.loopLength, keys.front().stance});
    return keys;
}

void AppendFrame(anim::Motion& motion, const Stance& stance, const Performance& performance, const BodyPlan& plan) {
    const std::vector<JointPose> joints = Puppet(plan, stance).Joints();
    for (std::size_t bone = 0; bone < joints.size(); ++bone) {
        // A mirrored bone takes the reflection of its twin's pose, so left and right change
        // places.
        motion.joints.push_back(performance.mirrored ? joints[plan.skeleton.bones[bone].twin].Mirrored()
                                                     : joints[bone]);
    }
    // The root has no twin; its sideways path and its yaw change sign instead. `travel` stretches
    // the path but not the yaw.
    const float side = performance.mirrored ? -1 : 1;
    motion.root.push_back({stance.root * Vec3{side, 1, 1} * performance.travel, stance.rootYaw * side});
}

void Perform(const Performance& performance, const BodyPlan& plan, std::vector<BakedClip>& clips) {
    const std::vector<StanceKey> keys = ResolveKeys(performance, plan);
    const auto& sections = performance.sections;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        anim::Motion& motion = clips.emplace_back(sections[i].clip).motion;
        motion.boneCount = static_cast<int>(plan.offsets.size());
        motion.loops = performance.loopLength > 0;
        // The last frame is included, so neighbouring clips share the frame at the cut: sections
        // from 0 and 24 with a last key at 40 give 25 and 17 frames.
        const int lastFrame = i + 1 < sections.size() ? sections[i + 1].firstFrame : keys.back().frame;
        for (int frame = sections[i].firstFrame; frame <= lastFrame; ++frame) {
            Stance stance = StanceAt(keys, frame, motion.loops);
            // The gait works on the stance already blended from the keys, and before Puppet turns
            // it into joints. It gets the performance's frame, so its steps don't start again at a
            // cut.
            if (performance.gait) performance.gait->Apply(stance, frame, plan);
            AppendFrame(motion, stance, performance, plan);
        }
    }
}

}  // namespace

std::vector<BakedClip> BakeClips(const std::filesystem::path& file, const BodyPlan& plan) {
    std::vector<BakedClip> clips;
    for (const Performance& performance : Reader(file).ReadAll()) {
        // Checked before Perform, which reads the first and last key without asking whether there
        // are any.
        if (performance.keys.empty()) {
            throw std::runtime_error(fmt::format("The clip {} has no key", performance.sections.front().clip.name));
        }
        Perform(performance, plan, clips);
    }
    return clips;
}

}  // namespace wick::bake
