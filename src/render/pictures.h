// Pictures of objects: image objects and picture fills, loaded from the file beside the
// document or from the payload embedded in it, and pictures chosen by the user.
#pragma once

#include <optional>
#include <string>

#include "document/messenger.h"
#include "document/object_table.h"
#include "render/row_gl.h"

namespace varn3d {

// Where pictures named by file are looked for, and who hears that one cannot be read
// (nobody when null).
struct PictureSource {
    std::string Folder;
    Messenger* Messages = nullptr;
};

// The record field naming a row's picture file: Strs[3] for function surfaces, else Strs[0].
std::string& PictureFileName(TmyObject& object);
const std::string& PictureFileName(const TmyObject& object);

// The picture file `name` (which may carry Windows separators and another letter case)
// found in `folder`; nothing when there is no such file.
std::optional<std::string> ResolvePictureFile(const std::string& folder, const std::string& name);

// The first picture file a row of the page names that is neither in `folder` nor embedded,
// as the row names it: what the user is told when the page becomes current.
std::optional<std::string> MissingPictureFile(const ObjectTable& table, const std::string& folder);

enum class PictureLoad { Loaded, NoPicture, Missing, Failed };

// Makes the row's picture texture: from its file in the document folder, or else from
// its embedded payload. A picture that cannot be read or is too large shows a message
// and leaves the row's old texture in place. Image objects take the picture's size into
// TagPixW/TagPixH and Pos z/w.
PictureLoad LoadObjectPicture(ObjectTable& table, int row, GlObjects& gl,
                              const std::string& documentFolder, Messenger& messenger);

// Makes the row's picture texture as LoadObjectPicture does, unless what it shows is
// unchanged since it was last made (kept in the row's ImageKey). A picture that cannot be
// read is reported once, to the source's messenger when it has one.
void EnsureObjectPicture(ObjectTable& table, int row, GlObjects& gl, const PictureSource& source);

// A picture chosen by the user: read from `path`, embedded as the row's payload (so the
// document keeps it wherever the file lies), named by its file name, and made into the
// row's texture. Other kinds than image objects get their picture switch; the colours
// turn opaque white so the picture is not tinted. False, with a message, when the file
// cannot be read; the row is then unchanged.
bool SetObjectPicture(ObjectTable& table, int row, GlObjects& gl, const std::string& path,
                      Messenger& messenger);

}  // namespace varn3d
