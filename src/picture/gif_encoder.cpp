// One-frame GIF through giflib's writer, collecting its output in a string.
#include "picture/gif_encoder.h"

#include <gif_lib.h>

#include "picture/colour_reduction.h"

namespace varn3d {
namespace {

// giflib's output callback: it appends to the string given to EGifOpen and reports every byte as
// written.
int AppendBytes(GifFileType* file, const GifByteType* bytes, int length) {
    static_cast<std::string*>(file->UserData)
        ->append(reinterpret_cast<const char*>(bytes), size_t(length));
    return length;
}

// giflib takes only whole powers of two; unused entries are black.
ColorMapObject* MakeColourMap(const IndexedImage& indexed) {
    // The smallest power of two, at least 2, that holds the palette; for example, 5 entries give a
    // map of 8.
    int size = 2;
    while (size < int(indexed.Palette.size())) size *= 2;
    std::vector<GifColorType> colours(size_t(size), GifColorType{0, 0, 0});
    for (size_t i = 0; i < indexed.Palette.size(); ++i) {
        const PaletteColour& c = indexed.Palette[i];
        colours[i] = {c[0], c[1], c[2]};
    }
    return GifMakeMapObject(size, colours.data());
}

bool WriteFrame(GifFileType* file, IndexedImage& indexed, ColorMapObject* map) {
    // The logical screen has the picture's size, the map's bit depth as colour resolution,
    // background index 0, and the map as global colour table.
    if (EGifPutScreenDesc(file, indexed.Width, indexed.Height, map->BitsPerPixel, 0, map) !=
            GIF_OK ||
        EGifPutImageDesc(file, 0, 0, indexed.Width, indexed.Height, false, nullptr) != GIF_OK) {
        return false;
    }
    for (int y = 0; y < indexed.Height; ++y) {
        GifPixelType* line = indexed.Indices.data() + size_t(y) * size_t(indexed.Width);
        if (EGifPutLine(file, line, indexed.Width) != GIF_OK) return false;
    }
    return true;
}

}  // namespace

std::string EncodeGif(const RgbImage& image, int colours) {
    if (image.Width <= 0 || image.Height <= 0) return {};
    IndexedImage indexed = ReduceColours(image, colours);
    std::string bytes;
    int error = 0;
    // The string collects every byte giflib writes up to closing.
    GifFileType* file = EGifOpen(&bytes, AppendBytes, &error);
    if (file == nullptr) return {};
    ColorMapObject* map = MakeColourMap(indexed);
    // The frame is written only when the map was made.
    const bool written = map != nullptr && WriteFrame(file, indexed, map);
    GifFreeMapObject(map);
    // The file is closed even after a failed write.
    const bool closed = EGifCloseFile(file, &error) == GIF_OK;
    // Any failure gives an empty string rather than a partial file.
    return written && closed ? bytes : std::string();
}

}  // namespace varn3d
