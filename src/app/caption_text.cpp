// The captions of the window's controls from the caption table, as Qt strings in the
// interface language.
#include "app/caption_text.h"

#include "document/text_tables.h"

namespace varn3d {

QString CaptionText(Language language, std::string_view component) {
    const QString caption = QString::fromStdString(CaptionOf(language, component)).trimmed();
    if (!caption.isEmpty()) return caption;
    return QString::fromLatin1(component.data(), qsizetype(component.size()));
}

}  // namespace varn3d
