#pragma once

#include <QString>

namespace korvan::docview {

// The absolute path of the file that path names, through any symbolic links,
// which are this platform's shortcuts; a path to nothing stays as given, made absolute.
QString ResolvedPath(const QString& path);

}  // namespace korvan::docview
