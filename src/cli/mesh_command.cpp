// varn3d-cli mesh FILE -o OUT.stl|OUT.obj [--page N] [--binary]: the format follows the
// extension; --binary asks for binary STL.
#include "cli/mesh_command.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>
#include <string>

#include "cli/arguments.h"
#include "cli/open_document.h"
#include "computed/kind_routines.h"
#include "geometry/recompute.h"
#include "io/mesh_file.h"

namespace varn3d::cli {
namespace {

// Files carries the input path, the 1-based page and the output path from the shared parser;
// Binary is the one option the mesh command adds.
struct MeshOptions {
    PageToFile Files;
    bool Binary = false;
};

std::optional<MeshOptions> ParseArgs(CommandArgs args, std::string& why) {
    MeshOptions options;
    // Handed to ParsePageToFile as the hook for options it does not know. It consumes only
    // "--binary" and never advances i, because the flag takes no value. Returning false leaves any
    // other argument to the shared parser.
    const auto binary = [&options](CommandArgs a, size_t& i, std::string&) {
        if (a[i] != "--binary") return false;
        options.Binary = true;
        return true;
    };
    const std::optional<PageToFile> files = ParsePageToFile(args, "mesh", binary, why);
    if (!files) return std::nullopt;
    options.Files = *files;
    return options;
}

// The extension is compared in lower case, so "OUT.STL" counts as .stl. --binary turns .stl into
// binary STL. --binary with .obj, or any other extension, gives nullopt, which RunMesh reports as
// a usage error with status 1.
std::optional<MeshFormat> FormatOf(const MeshOptions& options) {
    std::string name = options.Files.Output;
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    if (name.ends_with(".stl")) return options.Binary ? MeshFormat::StlBinary : MeshFormat::StlText;
    if (name.ends_with(".obj") && !options.Binary) return MeshFormat::Obj;
    return std::nullopt;
}

// Every solid shown in the page's current layer, as its triangles.
std::vector<Triangle> VisibleSolids(ObjectTable& table) {
    // The page is recomputed first, so the triangles come from current positions rather than
    // whatever the file stored.
    ComputeContext context{table, StandardKindRoutines(), nullptr};
    RecomputePage(context);
    // CurrentLayer is clamped into 0..kLayerCount-1 before it indexes ObjShow. A stored value of
    // -1, for example, reads layer 0 instead of reading outside the array.
    const size_t layer = size_t(std::clamp(table.CurrentLayer, 0, kLayerCount - 1));
    std::vector<Triangle> mesh;
    // Rows from kFirstObjectRow to LastRow inclusive. Dead rows, non-solids and solids hidden in
    // the current layer are skipped, and the rest are appended in row order into one mesh.
    for (int row = kFirstObjectRow; row <= table.LastRow; ++row) {
        const TmyObject& o = table[row];
        if (!o.Alive() || o.Kind != Kind::Solid || !o.ObjShow[layer]) continue;
        const std::vector<Triangle> solid = SolidTriangles(table, row);
        mesh.insert(mesh.end(), solid.begin(), solid.end());
    }
    return mesh;
}

}  // namespace

// Declared ahead because kMeshCommand's initializer names RunMesh, while RunMesh's body refers
// back to kMeshCommand for its usage errors.
int RunMesh(CommandArgs args);

const Command kMeshCommand{"mesh", "mesh FILE -o OUT.stl|OUT.obj [--page N] [--binary]",
                           "write the visible solids as a closed triangle mesh", RunMesh};

int RunMesh(CommandArgs args) {
    std::string why;
    const std::optional<MeshOptions> options = ParseArgs(args, why);
    if (!options) return UsageError(kMeshCommand, why);
    const std::optional<MeshFormat> format = FormatOf(*options);
    if (!format) {
        std::fputs("varn3d-cli: the output must end in .stl or .obj (--binary: .stl only)\n",
                   stderr);
        return 1;
    }
    Document document;
    // A load or page failure has already been reported on stderr by OpenDocumentPage, so only the
    // status is returned here.
    if (!OpenDocumentPage(options->Files.Input, options->Files.Page, document)) return 2;
    const std::vector<Triangle> mesh = VisibleSolids(document.Table);
    // An empty mesh is treated as invalid input (status 2) rather than written out as a file with
    // no triangles.
    if (mesh.empty()) {
        std::fputs("varn3d-cli: the page shows no solid to mesh\n", stderr);
        return 2;
    }
    std::string error;
    if (!WriteMeshFile(options->Files.Output, mesh, *format, error)) {
        std::fprintf(stderr, "varn3d-cli: cannot write %s: %s\n", options->Files.Output.c_str(),
                     error.c_str());
        return 2;
    }
    return 0;
}

}  // namespace varn3d::cli
