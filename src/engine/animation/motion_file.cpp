/*
 * Turns a motion library into one string of bytes and back. The writer appends values as they lie
 * in memory, with a 32-bit count before each list, and the reader takes them back in the same
 * order, so the two halves must change together. A failed read is not reported where it happens:
 * the reader remembers it and carries on, and decoding asks about it once, at the end.
 */
#include <cstdint>
#include <cstring>
#include <span>

#include "engine/animation/motion.h"

namespace wick::anim {
namespace {

constexpr std::string_view kSignature = "wick motions 1\n";

class Writer {
public:
    // Copies the object's own bytes, so T must hold no pointers, and its layout and byte order are
    // part of the format.
    template <class T>
    void Value(const T& value) {
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    void Count(std::size_t count) { Value(static_cast<std::uint32_t>(count)); }
    template <class List>
    void Values(const List& list) {
        Count(list.size());
        bytes.append(reinterpret_cast<const char*>(list.data()), list.size() * sizeof list[0]);
    }

    std::string bytes{kSignature};
};

/// Once it has run out of bytes it gives only zeros and empty lists.
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest_(bytes) {}

    template <class T>
    T Value() {
        T value{};
        if (Holds(sizeof value)) Copy(&value, sizeof value);
        return value;
    }
    std::size_t Count(std::size_t bytesEach = 1) {
        const std::size_t count = Value<std::uint32_t>();
        // A count stands only if the bytes left could hold that many items: 10 items of 4 bytes
        // need 40. A damaged count thus fails before a list is resized to it.
        return Holds(count * bytesEach) ? count : 0;
    }
    template <class List>
    List Values() {
        constexpr std::size_t kBytesEach = sizeof(typename List::value_type);
        List list;
        list.resize(Count(kBytesEach));
        if (!list.empty()) Copy(list.data(), list.size() * kBytesEach);
        return list;
    }
    bool Failed() const { return failed_; }

private:
    bool Holds(std::size_t size) {
        // Once one read has failed, smaller ones that would still fit fail too, so nothing is read
        // out of step.
        failed_ = failed_ || size > rest_.size();
        return !failed_;
    }
    void Copy(void* to, std::size_t size) {
        std::memcpy(to, rest_.data(), size);
        rest_.remove_prefix(size);
    }

    std::string_view rest_;
    bool failed_ = false;
};

void Write(Writer& out, const Motion& motion) {
    out.Value<std::uint8_t>(motion.loops);
    out.Values(motion.root);
    out.Values(motion.joints);
    out.Count(motion.marks.size());
    for (const auto& [name, frame] : motion.marks) {
        out.Values(name);
        out.Value(frame);
    }
}

Motion ReadMotion(Reader& in, int boneCount) {
    Motion motion;
    motion.boneCount = boneCount;
    motion.loops = in.Value<std::uint8_t>() != 0;
    motion.root = in.Values<std::vector<RootPose>>();
    motion.joints = in.Values<std::vector<JointPose>>();
    for (std::size_t left = in.Count(); left > 0; --left) {
        const auto name = in.Values<std::string>();
        motion.marks[name] = in.Value<int>();
    }
    return motion;
}

std::optional<Skeleton> ReadSkeleton(Reader& in) {
    Skeleton skeleton;
    const int count = static_cast<int>(in.Count());
    for (int i = 0; i < count; ++i) {
        // Braces evaluate their items from left to right, so the fields are read in the order they
        // were written.
        const Bone bone{in.Values<std::string>(), in.Value<int>(), in.Value<int>(), in.Value<Vec3>()};
        // With each parent before its child, a walk up from any bone ends at one without a parent.
        if (bone.parent < -1 || bone.parent >= i || bone.twin < 0 || bone.twin >= count) return std::nullopt;
        skeleton.bones.push_back(bone);
    }
    return skeleton;
}

}  // namespace

std::string EncodeMotions(const MotionLibrary& library) {
    Writer out;
    out.Count(library.skeleton.bones.size());
    for (const Bone& bone : library.skeleton.bones) {
        out.Values(bone.name);
        out.Value(bone.parent);
        out.Value(bone.twin);
        out.Value(bone.bindPosition);
    }
    out.Count(library.motions.size());
    for (const auto& [name, motion] : library.motions) {
        out.Values(name);
        Write(out, *motion);
    }
    return out.bytes;
}

std::optional<MotionLibrary> DecodeMotions(std::string_view bytes) {
    if (!bytes.starts_with(kSignature)) return std::nullopt;
    Reader in(bytes.substr(kSignature.size()));
    auto skeleton = ReadSkeleton(in);
    if (!skeleton) return std::nullopt;

    MotionLibrary library{.skeleton = std::move(*skeleton), .motions = {}};
    const std::size_t boneCount = library.skeleton.bones.size();
    for (std::size_t left = in.Count(); left > 0; --left) {
        const auto name = in.Values<std::string>();
        Motion motion = ReadMotion(in, static_cast<int>(boneCount));
        // JointAt finds a pose at frame times boneCount plus bone, so 3 frames of 20 bones must
        // bring exactly 60 poses. A motion without frames would have no first frame to hold.
        if (motion.root.empty() || motion.joints.size() != motion.root.size() * boneCount) return std::nullopt;
        library.motions[name] = std::make_shared<const Motion>(std::move(motion));
    }
    if (in.Failed()) return std::nullopt;
    return library;
}

}  // namespace wick::anim
