// Numbers go out locale-free in their shortest round-trip form; binary STL is little-endian
// as the format fixes it, whatever the machine.
#include "io/mesh_file.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <map>

#include "geometry/vectors.h"
#include "io/file_access.h"

namespace varn3d {
namespace {

// to_chars with no format gives the shortest locale-free text that reads back as the same float;
// 32 characters hold any float.
std::string Number(float v) {
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v);
    return std::string(buffer.data(), result.ptr);
}

std::string Triple(float x, float y, float z) {
    return Number(x) + " " + Number(y) + " " + Number(z);
}

TPos UnitNormal(const Triangle& t) {
    // VecCross(u, v) is v × u, so this is (b − a) × (c − a).
    TPos n = VecCross(VecSub(t[2], t[0]), VecSub(t[1], t[0]));
    VecNormalize(n);
    return n;
}

void AppendLittleEndian(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(char((v >> (8 * i)) & 0xFF));
}

// The float's bits go out unchanged through bit_cast, so a binary file holds exactly the values in
// memory.
void AppendFloat(std::string& out, float v) { AppendLittleEndian(out, std::bit_cast<uint32_t>(v)); }

std::string StlText(const std::vector<Triangle>& triangles) {
    std::string out = "solid varn3d\n";
    for (const Triangle& t : triangles) {
        const TPos n = UnitNormal(t);
        out += "  facet normal " + Triple(n.x, n.y, n.z) + "\n    outer loop\n";
        for (const TPos& p : t) out += "      vertex " + Triple(p.x, p.y, p.z) + "\n";
        out += "    endloop\n  endfacet\n";
    }
    return out + "endsolid varn3d\n";
}

std::string StlBinary(const std::vector<Triangle>& triangles) {
    // 80-byte header padded with zeros, a 32-bit count, then 50 bytes per triangle (12 floats and
    // a 2-byte attribute count); 2 triangles make 84 + 100 = 184 bytes.
    std::string out(80, '\0');
    const char header[] = "varn3d mesh";
    std::memcpy(out.data(), header, sizeof header - 1);
    AppendLittleEndian(out, uint32_t(triangles.size()));
    for (const Triangle& t : triangles) {
        const TPos n = UnitNormal(t);
        for (const float v : {n.x, n.y, n.z}) AppendFloat(out, v);
        for (const TPos& p : t) {
            for (const float v : {p.x, p.y, p.z}) AppendFloat(out, v);
        }
        out += std::string(2, '\0');  // attribute byte count
    }
    return out;
}

std::string Obj(const std::vector<Triangle>& triangles) {
    // Points share a vertex only when all three coordinates compare equal as floats; points that
    // are merely close stay separate.
    std::map<std::array<float, 3>, size_t> index;
    std::string vertices, faces;
    for (const Triangle& t : triangles) {
        faces += "f";
        for (const TPos& p : t) {
            // The new number, size + 1, is computed before the insert, so vertices are numbered 1,
            // 2, 3 in first-seen order, as OBJ's 1-based indices need; a repeated point reuses its
            // number and writes no new v line.
            const auto [it, added] = index.try_emplace({p.x, p.y, p.z}, index.size() + 1);
            if (added) vertices += "v " + Triple(p.x, p.y, p.z) + "\n";
            faces += " " + std::to_string(it->second);
        }
        faces += "\n";
    }
    // All v lines come before all f lines.
    return "# varn3d mesh\n" + vertices + faces;
}

}  // namespace

std::string MeshBytes(const std::vector<Triangle>& triangles, MeshFormat format) {
    switch (format) {
        case MeshFormat::StlBinary:
            return StlBinary(triangles);
        case MeshFormat::Obj:
            return Obj(triangles);
        // Any other value, StlText included, gives text STL.
        default:
            return StlText(triangles);
    }
}

bool WriteMeshFile(const std::string& path, const std::vector<Triangle>& triangles,
                   MeshFormat format, std::string& error) {
    // The whole file is built in memory first and only then written.
    return WriteFileAtomically(path, MeshBytes(triangles, format), error);
}

}  // namespace varn3d
