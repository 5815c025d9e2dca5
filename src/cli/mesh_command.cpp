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

struct MeshOptions {
    std::string Input, Output;
    int Page = 0;  // 1-based; 0 = the page the document opens on
    bool Binary = false;
};

std::optional<MeshOptions> ParseArgs(CommandArgs args, std::string& why) {
    MeshOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string_view a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "-o" && hasValue) {
            options.Output = std::string(args[++i]);
        } else if (a == "--page" && hasValue) {
            const auto page = PageNumber(args[++i], why);
            if (!page) return std::nullopt;
            options.Page = *page;
        } else if (a == "--binary") {
            options.Binary = true;
        } else if (options.Input.empty() && !a.starts_with("-")) {
            options.Input = std::string(a);
        } else {
            why = "unexpected argument '" + std::string(a) + "'";
            return std::nullopt;
        }
    }
    if (options.Input.empty()) why = "no FILE to mesh";
    if (options.Output.empty()) why = "no -o OUT to write";
    if (!why.empty()) return std::nullopt;
    return options;
}

std::optional<MeshFormat> FormatOf(const MeshOptions& options) {
    std::string name = options.Output;
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    if (name.ends_with(".stl")) return options.Binary ? MeshFormat::StlBinary : MeshFormat::StlText;
    if (name.ends_with(".obj") && !options.Binary) return MeshFormat::Obj;
    return std::nullopt;
}

// Every solid shown in the page's current layer, as its triangles.
std::vector<Triangle> VisibleSolids(ObjectTable& table) {
    ComputeContext context{table, StandardKindRoutines(), nullptr};
    RecomputePage(context);
    const size_t layer = size_t(std::clamp(table.CurrentLayer, 0, kLayerCount - 1));
    std::vector<Triangle> mesh;
    for (int row = kFirstObjectRow; row <= table.LastRow; ++row) {
        const TmyObject& o = table[row];
        if (!o.Alive() || o.Kind != Kind::Solid || !o.ObjShow[layer]) continue;
        const std::vector<Triangle> solid = SolidTriangles(table, row);
        mesh.insert(mesh.end(), solid.begin(), solid.end());
    }
    return mesh;
}

}  // namespace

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
    if (!OpenDocument(options->Input, document, Repairs::Accept)) return 2;
    if (options->Page > 0 && !ShowPage(document, options->Page - 1)) {
        std::fprintf(stderr, "varn3d-cli: the document has no page %d\n", options->Page);
        return 2;
    }
    const std::vector<Triangle> mesh = VisibleSolids(document.Table);
    if (mesh.empty()) {
        std::fputs("varn3d-cli: the page shows no solid to mesh\n", stderr);
        return 2;
    }
    std::string error;
    if (!WriteMeshFile(options->Output, mesh, *format, error)) {
        std::fprintf(stderr, "varn3d-cli: cannot write %s: %s\n", options->Output.c_str(),
                     error.c_str());
        return 2;
    }
    return 0;
}

}  // namespace varn3d::cli
