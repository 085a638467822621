#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/scene/node.h"

// Small components for trying things out. No scene of the game carries one.
namespace wick::game {

/// Sways its node 30 degrees either way about the vertical.
class RotateSmothely : public Component {
public:
    Ref<Node> Target;
    std::vector<Ref<Node>> Targets;  // at least three
    float timer = 0;

private:
    void OnFirstFrame() override { Target = Targets.at(2); }
    void OnUpdate() override;
};

/// Three buttons that ready a batsman's animator and swap its controller.
class TestCheck : public Component {
public:
    Ref<anim::Animator> Test;
    anim::ControllerRef A1, A2;

private:
    void OnGui() override;
};

/// Counts down on the text of the node "Value", a hundred frames to a number, and then destroys that node.
class CubeRotate : public Component {
public:
    int Starttime = 3;

private:
    void OnFirstFrame() override { val = FindNode("Value"); }
    void OnUpdate() override;

    int roundedrestseconds = 3;
    float i = 0;
    Ref<Node> val;
    std::string text;
};

/// Makes its renderer's material opaque.
class FadeIN : public Component {
public:
    float fadeSpeed = 32.5f;
    Color color;  // the one it heads for

private:
    void OnFirstFrame() override;
    void OnUpdate() override;
};

/// Destroys its node once the node's sound has ended.
class CatchSound : public Component {
    void OnUpdate() override;
};

}  // namespace wick::game
