#pragma once
// JPEG pictures (the race's cover picture) decoded with libjpeg.

#include <QImage>

#include <string>

namespace qarvel {

// Decodes JPEG bytes into an RGB32 image. Throws FileError naming the source when the bytes are
// no readable JPEG.
QImage DecodeJpeg(const std::string& bytes, const std::string& sourceName = "JPEG data");
// Reads and decodes a JPEG file. Throws FileError naming the file.
QImage LoadJpegFile(const std::string& path);

} // namespace qarvel
