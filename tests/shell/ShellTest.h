#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "config/DataTable.h"
#include "engine/Engine.h"
#include "engine/device/Probe.h"
#include "shell/panels/PanelMgr.h"

// The packaged tables and a bare scene that has nothing but the layers.
class ShellTest : public testing::Test {
protected:
    void SetUp() override {
        DataTable::LoadTableDataFrom(Files::AssetDir() + "/res/DataTable");
        BuildLayers();
    }

    void BuildLayers() {
        canvas = Layer("Canvas", {});
        layer = Layer("Panel", canvas);
        Layer("Tips", canvas);
        Layer("TopPanel", Layer("TopCanvas", canvas));
    }
    // What a scene load does to the dialogs.
    void ReplaceLayers() {
        canvas.Destroy();
        BuildLayers();
    }

    static void Run(float seconds) {
        constexpr float frame = 0.02F;
        for (long left = std::lround(seconds / frame); left > 0; --left) Frame::Step(frame);
    }
    // A quick click: the first frame sees the finger down, the next the tap.
    static void TapAt(Vec2 position) {
        engine::Probe::Press(position);
        engine::Probe::Release(position);
        Run(0.04F);
    }
    // Lets the opening effect finish first.
    static void Tap(const std::string& name) {
        Run(0.3F);
        const engine::Probe::Aim aim = engine::Probe::Locate(name);
        ASSERT_TRUE(aim.position) << aim.problem;
        TapAt(*aim.position);
    }
    static bool Shows(const std::string& text) {
        return std::ranges::any_of(engine::Probe::Texts(),
                                   [&](const auto& each) { return each.find(text) != each.npos; });
    }

    static constexpr Vec2 corner{-260, -470};

    PanelMgr& panels = PanelMgr::Instance();
    Node canvas;
    Node layer;

private:
    static Node Layer(const std::string& name, Node parent) {
        const Node node = Node::Create(name, parent);
        node.Stretch();
        return node;
    }
};
