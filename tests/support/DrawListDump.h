// Draw lists as text, one line per item, and a comparison against a recorded reference file: the retained
// and cached paths of the render walk must keep producing the list the full rebuild produced.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"

namespace testsupport {

inline std::string DumpNumber(float v) {
    char buf[32];
    // Three decimals: pixels and colours, with -0 read as 0.
    std::snprintf(buf, sizeof buf, "%.3f", static_cast<double>(v == 0.0f ? 0.0f : v));
    std::string s = buf;
    if (s == "-0.000") s = "0.000";
    return s;
}

// `group` stands for the item's sorting group id, which depends on how many objects were made before.
inline std::string DumpItem(const engine::DrawItem& d, int64_t group) {
    std::ostringstream o;
    auto n = [&o](float v) { o << DumpNumber(v) << ' '; };
    auto c = [&](engine::Color col) {
        n(col.r);
        n(col.g);
        n(col.b);
        n(col.a);
    };
    o << "kind=" << static_cast<int>(d.kind) << " pass=" << d.pass << " key=" << d.key.camera << ','
      << d.key.layer << ',' << d.key.order << ',' << group << ',' << d.key.innerLayer << ','
      << d.key.innerOrder << ',' << DumpNumber(d.key.distance) << ',' << d.key.sub << " src=" << d.Source()
      << " quad=";
    for (const engine::Vector2& p : d.quad) {
        n(p.x);
        n(p.y);
    }
    o << "color=";
    c(d.color);
    o << "sprite=" << d.sprite << " label=" << d.label << " text=" << d.text
      << " shape=" << static_cast<int>(d.shape) << " mode=" << static_cast<int>(d.drawMode) << " tiles=";
    n(d.tiles.x);
    n(d.tiles.y);
    o << "slice=";
    n(d.sliceShares.x);
    n(d.sliceShares.y);
    n(d.sliceShares.z);
    n(d.sliceShares.w);
    o << "spriteRef=" << (d.spriteRef ? d.spriteRef->Name() : std::string("-")) << " shader=" << d.shader
      << " offset=";
    n(d.textureOffset.x);
    n(d.textureOffset.y);
    if (d.flowLight) {
        o << "flow=";
        c(d.flowLight->color);
        n(d.flowLight->power);
        n(d.flowLight->largeWidth);
        n(d.flowLight->littleWidth);
        n(d.flowLight->skew);
        n(d.flowLight->length);
        n(d.flowLight->moveTime);
        n(d.flowLight->moveSpeed);
    }
    o << "outline=";
    c(d.outlineColor);
    n(d.outlineShare);
    if (!d.points.empty()) {
        o << "points=";
        for (const engine::Vector2& p : d.points) {
            n(p.x);
            n(p.y);
        }
        o << "widths=";
        n(d.startWidth);
        n(d.endWidth);
        o << "end=";
        c(d.endColor);
    }
    if (d.clipped) {
        o << "clip=";
        n(d.clipMin.x);
        n(d.clipMin.y);
        n(d.clipMax.x);
        n(d.clipMax.y);
    }
    return o.str();
}

inline std::vector<std::string> DumpDrawList(const engine::DrawList& list) {
    std::vector<std::string> out;
    out.push_back("screen " + std::to_string(list.width) + "x" + std::to_string(list.height));
    for (const engine::CameraPass& p : list.passes) {
        out.push_back("pass " + p.camera + " clear=" + std::to_string(static_cast<int>(p.clear)) +
                      " texture=" + std::to_string(p.toTexture) + " " + std::to_string(p.width) + "x" +
                      std::to_string(p.height));
    }
    // Group ids as their rank among the list's groups (0 stays none).
    std::vector<int64_t> groups;
    for (const engine::DrawItem& d : list.items) groups.push_back(d.key.group);
    std::sort(groups.begin(), groups.end());
    groups.erase(std::unique(groups.begin(), groups.end()), groups.end());
    for (const engine::DrawItem& d : list.items) {
        const int64_t rank = std::lower_bound(groups.begin(), groups.end(), d.key.group) - groups.begin();
        out.push_back(DumpItem(d, d.key.group == 0 ? 0 : rank + (groups.front() == 0 ? 0 : 1)));
    }
    return out;
}

// Compares the list with tests/data/drawlist/<name>.txt line by line; with QV_UPDATE_DRAWLIST=1 in the
// environment it records the file instead.
inline void ExpectDrawListMatches(const std::vector<std::string>& lines, const std::string& name) {
    const std::string path = std::string(QV_TEST_DATA_DIR) + "/drawlist/" + name + ".txt";
    if (const char* update = std::getenv("QV_UPDATE_DRAWLIST"); update && std::string(update) == "1") {
        std::ofstream out(path, std::ios::trunc);
        for (const std::string& l : lines) out << l << '\n';
        ASSERT_TRUE(out.good()) << path;
        return;
    }
    std::ifstream in(path);
    ASSERT_TRUE(in.good()) << "no reference " << path << " (record it with QV_UPDATE_DRAWLIST=1)";
    std::vector<std::string> expected;
    for (std::string l; std::getline(in, l);) expected.push_back(l);
    const size_t n = std::min(expected.size(), lines.size());
    for (size_t i = 0; i < n; ++i) {
        ASSERT_EQ(expected[i], lines[i]) << name << " line " << i + 1;
    }
    EXPECT_EQ(expected.size(), lines.size()) << name;
}

}  // namespace testsupport
