// varn3d-cli mesh as a black box: closed meshes of the visible solids in STL and OBJ, and
// the refusals (nothing to mesh, a file that cannot be written, a bad name).
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <sstream>
#include <vector>

#include "cli/cli_run.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using varn3d::testing::CliResult;
using varn3d::testing::RunCli;
using varn3d::testing::ScratchFolder;
using Point = std::array<double, 3>;
using Face = std::array<Point, 3>;

// Joins the VARN3D_FIXTURES folder with a fixture file name.
std::string Fixture(const std::string& name) { return std::string(VARN3D_FIXTURES) + "/" + name; }

// Reads the whole file as bytes; a file that cannot be opened yields an empty string.
std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Only the word "vertex" matters: the three numbers after it fill one corner, and every third
// corner closes a face. Facet normals and other keywords are skipped, and an unfinished last face
// is dropped.
std::vector<Face> ReadTextStl(const std::string& text) {
    std::vector<Face> faces;
    std::istringstream in(text);
    std::string word;
    Face face{};
    int corner = 0;
    while (in >> word) {
        if (word != "vertex") continue;
        Point& p = face[size_t(corner)];
        in >> p[0] >> p[1] >> p[2];
        if (++corner == 3) faces.push_back(face), corner = 0;
    }
    return faces;
}

// Binary STL layout: an 80-byte header, a 4-byte triangle count at offset 80, then 50-byte records
// from offset 84. Each record holds a 12-byte normal, which is skipped, nine floats for the
// corners and two trailing bytes. For example, face 1's corners start at 84 + 50 + 12 = 146.
std::vector<Face> ReadBinaryStl(const std::string& bytes) {
    std::vector<Face> faces;
    uint32_t count = 0;
    std::memcpy(&count, bytes.data() + 80, 4);
    for (uint32_t i = 0; i < count; ++i) {
        const char* record = bytes.data() + 84 + 50 * i + 12;
        Face face{};
        for (int k = 0; k < 9; ++k) {
            float v = 0;
            std::memcpy(&v, record + 4 * k, 4);
            face[size_t(k / 3)][size_t(k % 3)] = v;
        }
        faces.push_back(face);
    }
    return faces;
}

// Only "v" and "f" lines are read. Face indices are 1-based and only the first three are used.
// vertices.at throws on an index that is out of range, including 0, which wraps round to the
// largest size_t.
std::vector<Face> ReadObj(const std::string& text) {
    std::vector<Point> vertices;
    std::vector<Face> faces;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string key;
        fields >> key;
        if (key == "v") {
            Point p{};
            fields >> p[0] >> p[1] >> p[2];
            vertices.push_back(p);
        } else if (key == "f") {
            Face face{};
            for (Point& p : face) {
                size_t index = 0;
                fields >> index;
                p = vertices.at(index - 1);
            }
            faces.push_back(face);
        }
    }
    return faces;
}

// Sums a·(b×c)/6 over all faces, the signed volume of each face's tetrahedron with the origin. For
// a closed, consistently turned mesh this is the enclosed volume whatever the origin, negative if
// the faces turn inward: a cube of edge 2 gives 8.
double Volume(const std::vector<Face>& faces) {
    double v = 0;
    for (const Face& f : faces) {
        const Point &a = f[0], &b = f[1], &c = f[2];
        v += a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0]) +
             a[2] * (b[0] * c[1] - b[1] * c[0]);
    }
    return v / 6;
}

// Every directed edge once and its reverse once: closed and consistently turned.
bool EveryEdgeSharedByTwo(const std::vector<Face>& faces) {
    // Keyed on exact coordinates, so corners shared by neighbouring faces must be bit-identical.
    // OBJ shares them by index; STL must repeat them exactly.
    std::map<std::pair<Point, Point>, int> uses;
    for (const Face& f : faces) {
        for (int i = 0; i < 3; ++i) ++uses[{f[size_t(i)], f[size_t((i + 1) % 3)]}];
    }
    for (const auto& [edge, count] : uses) {
        const auto back = uses.find({edge.second, edge.first});
        // Fails if a directed edge is used twice, or if its reverse is missing or repeated.
        if (count != 1 || back == uses.end() || back->second != 1) return false;
    }
    return true;
}

// Each of the three writers runs on the same fixture. Six square faces of two triangles each give
// 12, and 2³ = 8. The upper-case ".STL" name is accepted together with --binary.
TEST(CliMesh, CubeOfEdgeTwoInEveryFormat) {
    const fs::path folder = ScratchFolder();
    struct Case {
        const char* Name;
        std::vector<std::string> Extra;
        std::vector<Face> (*Read)(const std::string&);
    } const cases[] = {{"cube.stl", {}, ReadTextStl},
                       {"cube.STL", {"--binary"}, ReadBinaryStl},
                       {"cube.obj", {}, ReadObj}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const fs::path out = folder / c.Name;
        std::vector<std::string> args{"mesh", Fixture("solids.sgf"), "-o", out.string()};
        // Extra flags go after the output path, so the option order is free.
        args.insert(args.end(), c.Extra.begin(), c.Extra.end());
        const CliResult r = RunCli(args);
        ASSERT_EQ(r.Status, 0) << r.Err;
        const std::vector<Face> faces = c.Read(Slurp(out));
        EXPECT_EQ(faces.size(), 12u);
        EXPECT_TRUE(EveryEdgeSharedByTwo(faces));
        // The 1e-4 tolerance absorbs the float rounding of binary STL.
        EXPECT_NEAR(Volume(faces), 8, 1e-4);
    }
}

// Page 2 holds a ball of radius 1.5, so the exact volume is 4/3 × π × 3.375 ≈ 14.137. The 2%
// tolerance, about 0.28, allows for the flat triangles that stand in for the curved surface.
TEST(CliMesh, SphereIsClosedWithItsVolume) {
    const fs::path folder = ScratchFolder();
    const fs::path out = folder / "ball.obj";
    const CliResult r = RunCli({"mesh", Fixture("solids.sgf"), "--page", "2", "-o", out.string()});
    ASSERT_EQ(r.Status, 0) << r.Err;
    const std::vector<Face> faces = ReadObj(Slurp(out));
    EXPECT_TRUE(EveryEdgeSharedByTwo(faces));
    const double exact = 4.0 / 3 * std::numbers::pi * 1.5 * 1.5 * 1.5;
    EXPECT_NEAR(Volume(faces), exact, 0.02 * exact);
}

// Runs that parse but cannot be done exit with 2: no solid, an unwritable path, a missing page.
// Usage errors exit with 1: an unknown extension, --binary with OBJ, no -o. Every refusal must say
// something on stderr.
TEST(CliMesh, RefusesWhatItCannotDo) {
    const fs::path folder = ScratchFolder();
    const std::string out = (folder / "m.stl").string();
    struct Case {
        const char* Why;
        std::vector<std::string> Args;
        int Status;
    } const cases[] = {
        {"no solid", {"mesh", Fixture("three_objects.sgf"), "-o", out}, 2},
        {"unwritable", {"mesh", Fixture("solids.sgf"), "-o", "/nonexistent/dir/m.stl"}, 2},
        {"no such page", {"mesh", Fixture("solids.sgf"), "--page", "9", "-o", out}, 2},
        {"unknown format", {"mesh", Fixture("solids.sgf"), "-o", (folder / "m.ply").string()}, 1},
        {"binary obj",
         {"mesh", Fixture("solids.sgf"), "--binary", "-o", (folder / "m.obj").string()},
         1},
        {"no output", {"mesh", Fixture("solids.sgf")}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        const CliResult r = RunCli(c.Args);
        EXPECT_EQ(r.Status, c.Status);
        EXPECT_FALSE(r.Err.empty());
    }
    // No refused run left m.stl behind, not even the runs that named it as their output.
    EXPECT_FALSE(fs::exists(out));
}

}  // namespace
