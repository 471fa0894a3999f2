/*
 * Resolves links through Qt, whose canonical path is empty when the file does not exist.
 */
#include "docview/ResolvedPath.h"

#include <QFileInfo>

namespace korvan::docview {

QString ResolvedPath(const QString& path)
{
    const QFileInfo file(path);
    const QString canonical = file.canonicalFilePath();
    return canonical.isEmpty() ? file.absoluteFilePath() : canonical;
}

}  // namespace korvan::docview
