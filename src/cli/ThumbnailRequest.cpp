/*
 * Draws a document's airfoil as a square picture and writes it to a file. From reads the size and
 * the document and refuses a picture path that would overwrite that document; it needs both
 * operands present on the line. CarryOut then gets the picture functions, renders and writes.
 */
#include "ThumbnailRequest.h"

#include "cli/OptionValues.h"
#include "docview/CFile.h"

namespace korvan::cli {

using namespace korvan::docview;
using namespace korvan::exports;

using korvan::docview::FileError;

ToolResult<ThumbnailRequest> ThumbnailRequest::From(const CommandLineOptions& line)
{
    const ToolResult<int> size = ReadInt(line, Option::Thumbnail, 0);
    if (!size)
        return size.Error();
    ToolResult<Airfoil> airfoil = ReadDocument(line.operands[0]);
    if (!airfoil)
        return airfoil.Error();
    const std::string& path = line.operands[1];
    if (auto failure = OutputOverDocument(path, line.operands[0]))
        return *failure;
    return ThumbnailRequest{*size, std::move(airfoil).Value(), path};
}

ToolResult<int> ThumbnailRequest::CarryOut(PictureSource source) const
{
    const PictureExport::EntryPoints* pictures = source();
    // The message is empty because source has told standard error why.
    if (pictures == nullptr)
        return ToolFailure{kFileFailure, {}};
    const ProfileExport::RenderResult<std::string> png = pictures->thumbnail(airfoil.parameters, size);
    if (!png)
        return FileFailure(FileError::Generic, AFX_IDP_FILE_GENERIC_WRITE, path);
    // The file is replaced only after rendering succeeded, so a failed rendering leaves an earlier
    // picture as it was.
    if (const FileError error = CFile(path.c_str()).ReplaceAll(*png); error != FileError::None)
        return FileFailure(error, AFX_IDP_FILE_GENERIC_WRITE, path);
    return kDone;
}

} // namespace korvan::cli
