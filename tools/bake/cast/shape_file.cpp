/*
 * Reads a shape script in one pass and fills a ShapeFile with parts and models. Each word picks a
 * branch: it opens a part, changes a setting, adds a solid or a wire to the newest part, or lists
 * the pieces of a model. A frame, a bone, a blend and a symmetry flag are carried from word to
 * word, and geometry takes them over at the moment it is read. So a setting has to stand before
 * the geometry it is meant for, and a part before the models that use it.
 */
#include "bake/cast/shape_file.h"

#include <fmt/format.h>

#include "bake/figure/script.h"

namespace wick::bake {
namespace {

class Reader {
public:
    Reader(const std::filesystem::path& file, const BodyPlan& plan, ShapeFile& shapes)
        : script_(file), plan_(plan), shapes_(shapes) {}

    // Solids are tried last because ReadSolid treats a word it doesn't know as an error. A model
    // does not close the part above it: settings after it still go to the last part.
    void ReadAll() {
        while (!script_.AtEnd()) {
            const std::string word = script_.Word();
            if (word == "part")
                StartPart();
            else if (word == "figure" || word == "prop")
                ReadModel(word == "figure");
            else if (shapes_.parts.empty())
                script_.Fail("expected \"part\"");
            else if (!ReadSetting(word) && !ReadPaint(word))
                ReadSolid(word);
        }
    }

private:
    Part& Current() { return shapes_.parts.back(); }

    void StartPart() {
        shapes_.parts.push_back({.name = script_.Word()});
        // Reset here so that the bone, blend or symmetry of the part before can't leak into this
        // one.
        frame_ = {};
        bone_ = 0;
        blend_ = 0;
        symmetric_ = false;
    }

    // Answers false, with nothing more read, when the word is no setting. Slot, cell, triangles
    // and softness hold for the whole part wherever they stand; blend, symmetric and on touch only
    // what follows them.
    bool ReadSetting(const std::string& word) {
        Part& part = Current();
        if (word == "slot")
            part.materialSlot = script_.Integer();
        else if (word == "cell")
            part.cell = script_.Length();
        else if (word == "triangles")
            std::ranges::generate(part.triangles, [&] { return script_.Integer(); });
        else if (word == "softness")
            part.softness = script_.Length();
        else if (word == "symmetric")
            symmetric_ = true;
        else if (word == "blend")
            blend_ = script_.Length();
        else if (word == "on")
            frame_ = plan_.BindFrame(bone_ = plan_.Bone(script_.Word()));
        else if (word == "wire")
            ReadWire();
        else
            return false;
        return true;
    }

    bool ReadPaint(const std::string& word) {
        Paint& paint = Current().paint;
        if (word == "flat")
            paint.kind = Paint::Kind::Flat;
        else if (word == "wrapped")
            paint.kind = Paint::Kind::Wrapped;
        else if (word == "swatch")
            paint.at = {script_.Number(), script_.Number()};
        else if (word == "tint")
            paint.tint = Color::Hex(std::stoul(script_.Word(), nullptr, 16));
        else
            return false;
        return true;
    }

    /// In a symmetric part a wire is given from the middle outwards.
    void ReadWire() {
        Wire wire{.radius = script_.Length(), .bone = bone_};
        while (script_.AtNumber()) wire.points.push_back((frame_ * JointPose{script_.Point()}).position);
        if (wire.points.size() < 2) script_.Fail("a wire needs two points");

        Wire twin = wire;
        for (Vec3& point : twin.points) point.x = -point.x;
        // A wire that starts at exactly x = 0 is joined to its reflection, which runs backwards
        // and drops its copy of the middle point: x of 0, 1, 2 becomes -2, -1, 0, 1, 2. Otherwise
        // the two stay separate wires.
        if (symmetric_ && wire.points.front().x == 0) {
            wire.points.insert(wire.points.begin(), twin.points.rbegin(), twin.points.rend() - 1);
        } else if (symmetric_) {
            Current().wires.push_back(twin);
        }
        Current().wires.push_back(wire);
    }

    void ReadSolid(std::string word) {
        Solid solid{.blend = blend_, .bone = bone_};
        if (word == "cut" || word == "keep") {
            solid.use = word == "cut" ? Solid::Use::Cut : Solid::Use::Keep;
            word = script_.Word();
        }
        // The place and the turn are relative to the current bone's frame; multiplying by `frame_`
        // takes them to the model's space.
        JointPose place{ReadShape(word, solid)};
        if (script_.Accept("turn")) place.rotation = Bearing(script_.Triple());
        solid.frame = frame_ * place;
        Current().solids.push_back(solid);

        // Stored once if both the position and the tip offset have x = 0. Otherwise the second
        // copy keeps the same frame, because Solid::DistanceTo reflects the point it is asked
        // about, and moves to the twin bone.
        if (!symmetric_ || (solid.frame.position.x == 0 && solid.tip.x == 0)) return;
        solid.mirrored = true;
        solid.bone = plan_.skeleton.bones[bone_].twin;
        Current().solids.push_back(solid);
    }

    /// Answers where the solid is.
    Vec3 ReadShape(const std::string& word, Solid& solid) {
        if (word == "egg")
            solid.shape = Solid::Shape::Egg;
        else if (word == "cone")
            solid.shape = Solid::Shape::Cone;
        else if (word == "box")
            solid.shape = Solid::Shape::Box;
        else if (word == "ring")
            solid.shape = Solid::Shape::Ring;
        else
            script_.Fail(fmt::format("unknown word \"{}\"", word));

        const Vec3 at = script_.Point();
        if (solid.shape == Solid::Shape::Cone) {
            solid.size.x = script_.Length();
            // The script gives the tip as a point in the same space as `at`, but the solid keeps
            // the offset: from (0, 1, 0) to (0, 1.5, 0) it is (0, 0.5, 0).
            solid.tip = script_.Point() - at;
            solid.size.y = script_.Length();
        } else {
            solid.size = script_.Point();
        }
        if (solid.shape == Solid::Shape::Box) solid.rounding = script_.Length();
        return at;
    }

    void ReadModel(bool skinned) {
        Model model{.name = script_.Word(), .skinned = skinned};
        while (!script_.Accept(";")) {
            const bool both = script_.Accept("both");
            const bool left = script_.Accept("left");
            const std::string name = script_.Word();
            // Finds only parts read so far, and the first of them if a name occurs twice.
            const auto part = std::ranges::find(shapes_.parts, name, &Part::name);
            if (part == shapes_.parts.end()) script_.Fail(fmt::format("there is no part \"{}\" above", name));

            // An index stays good while `parts` grows, where a pointer would not.
            const int index = static_cast<int>(part - shapes_.parts.begin());
            model.pieces.push_back({index, left});
            if (both) model.pieces.push_back({index, true});
        }
        shapes_.models.push_back(model);
    }

    Script script_;
    const BodyPlan& plan_;
    ShapeFile& shapes_;
    JointPose frame_;
    int bone_ = 0;
    float blend_ = 0;
    bool symmetric_ = false;
};

}  // namespace

// `parts` and `models` are already constructed, and empty, when this body runs, so the reader can
// fill them through *this.
ShapeFile::ShapeFile(const std::filesystem::path& file, const BodyPlan& plan) {
    Reader(file, plan, *this).ReadAll();
}

}  // namespace wick::bake
