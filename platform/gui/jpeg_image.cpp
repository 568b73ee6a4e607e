/*
 * Decodes a JPEG held in memory with libjpeg, one RGB row at a time, into a 32-bit image. Fatal
 * library errors leave through a callback that jumps back into DecodeJpeg, which frees the decoder
 * and the image and throws FileError instead.
 */
#include "platform/gui/jpeg_image.h"

#include "platform/core/text_file.h"

#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace qarvel {

namespace {

// base must stay the first member: libjpeg keeps a pointer to it alone, and OnJpegError casts that
// pointer back to the whole struct.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// Must not return, as libjpeg cannot go on after a fatal error. The text is stored before the jump
// so that the exception can carry it.
void OnJpegError(j_common_ptr info)
{
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->jump, 1);
}

// Drops warnings and trace output; damage that libjpeg can work around therefore does not fail the
// decoding.
void OnJpegMessage(j_common_ptr /*info*/, int /*level*/) {}

// Pictures beyond this are refused rather than allocated.
constexpr unsigned MaxJpegSide = 16384;

} // namespace

QImage DecodeJpeg(const std::string& bytes, const std::string& sourceName)
{
    if (bytes.empty()) {
        throw FileError(sourceName + ": empty JPEG file");
    }
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = OnJpegError;
    errors.base.emit_message = OnJpegMessage;
    // Objects with destructors must not live across the jump; the image is made after it.
    QImage* image = new QImage();
    std::vector<unsigned char> row;
    // image is set before this call and the pointer is not changed afterwards, so it still holds
    // its value after a jump.
    if (setjmp(errors.jump) != 0) {
        jpeg_destroy_decompress(&info);
        delete image;
        throw FileError(sourceName + ": not a readable JPEG picture (" + errors.message + ")");
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // Set between reading the header, which chooses a default, and starting, which fixes the
    // conversion. Greyscale pictures thus also arrive as three bytes per pixel.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    if (info.output_width == 0 || info.output_height == 0 || info.output_width > MaxJpegSide ||
        info.output_height > MaxJpegSide || info.output_components != 3) {
        jpeg_destroy_decompress(&info);
        delete image;
        throw FileError(sourceName + ": unsupported JPEG picture size or colour format");
    }
    *image = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                    QImage::Format_RGB32);
    row.resize(static_cast<size_t>(info.output_width) * 3);
    while (info.output_scanline < info.output_height) {
        auto* rowData = reinterpret_cast<JSAMPLE*>(row.data());
        JSAMPROW rows[1] = {rowData};
        // Taken before the read, which advances output_scanline.
        int y = static_cast<int>(info.output_scanline);
        jpeg_read_scanlines(&info, rows, 1);
        auto* out = reinterpret_cast<QRgb*>(image->scanLine(y));
        for (unsigned x = 0; x < info.output_width; ++x) {
            out[x] = qRgb(rowData[x * 3], rowData[x * 3 + 1], rowData[x * 3 + 2]);
        }
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    // QImage shares its pixels by reference count, so they outlive the delete.
    QImage result = *image;
    delete image;
    return result;
}

QImage LoadJpegFile(const std::string& path)
{
    return DecodeJpeg(ReadFileBytes(path), path);
}

} // namespace qarvel
