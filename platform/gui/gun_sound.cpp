/*
 * Parses a PCM wave into a format and sample bytes, then plays them through an audio sink that
 * pulls from a memory buffer. Loading drops the old wave before it parses the new one, so a failed
 * load leaves nothing to play. Buffer and sink are members because the sink goes on reading after
 * Play() has returned.
 */
#include "platform/gui/gun_sound.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QFile>
#include <QMediaDevices>

#include <cstring>

namespace qarvel {

namespace {

quint32 Le32(const char* p)
{
    auto* u = reinterpret_cast<const unsigned char*>(p);
    // The top byte is widened before the shift, since a byte of 128 or more shifted by 24 would
    // not fit a signed int. Bytes 44 AC 00 00 (hex) give 68 + 172 * 256 = 44100.
    return u[0] | (u[1] << 8) | (u[2] << 16) | (static_cast<quint32>(u[3]) << 24);
}

quint16 Le16(const char* p)
{
    auto* u = reinterpret_cast<const unsigned char*>(p);
    return static_cast<quint16>(u[0] | (u[1] << 8));
}

} // namespace

bool ParseWave(const QByteArray& bytes, WaveData& wave)
{
    const char* data = bytes.constData();
    qsizetype size = bytes.size();
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0) {
        return false;
    }
    bool haveFormat = false;
    QAudioFormat format;
    qsizetype pos = 12;
    // Chunks that are not needed are stepped over by their declared size. One of 5 bytes at offset
    // 12 has its body at 20, and the next chunk starts at 20 + 5 + 1 = 26.
    while (pos + 8 <= size) {
        quint32 chunkSize = Le32(data + pos + 4);
        qsizetype body = pos + 8;
        qsizetype available = size - body;
        // A size that runs past the end is cut to what is there, so a truncated data chunk still
        // yields its samples.
        qsizetype length = std::min<qsizetype>(static_cast<qsizetype>(chunkSize), available);
        if (std::memcmp(data + pos, "fmt ", 4) == 0 && length >= 16) {
            quint16 tag = Le16(data + body);
            quint16 channels = Le16(data + body + 2);
            quint32 rate = Le32(data + body + 4);
            quint16 bits = Le16(data + body + 14);
            if (tag != 1 || channels < 1 || channels > 2 || rate < 1000 || rate > 192000 ||
                (bits != 8 && bits != 16)) {
                return false;
            }
            format.setSampleRate(static_cast<int>(rate));
            format.setChannelCount(channels);
            format.setSampleFormat(bits == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
            // A data chunk counts only after this point; one that comes before the format is
            // skipped.
            haveFormat = true;
        } else if (std::memcmp(data + pos, "data", 4) == 0 && haveFormat) {
            wave.format = format;
            wave.samples = bytes.mid(body, length);
            return !wave.samples.isEmpty();
        }
        // Chunks are padded to an even length.
        pos = body + static_cast<qsizetype>(chunkSize) + (chunkSize & 1);
    }
    return false;
}

GunSound::GunSound() = default;

GunSound::~GunSound()
{
    Free();
}

bool GunSound::Load(const QByteArray& waveFile)
{
    Free();
    WaveData wave;
    if (!ParseWave(waveFile, wave)) {
        return false;
    }
    wave_ = wave;
    return true;
}

bool GunSound::LoadResource(const QString& name)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        Free();
        return false;
    }
    return Load(file.readAll());
}

void GunSound::Play()
{
    if (!Loaded()) {
        return;
    }
    // Comes before the device check, so a sound still playing ends even when no new one can start.
    Stop();
    QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || !device.isFormatSupported(wave_.format)) {
        return;
    }
    buffer_ = std::make_unique<QBuffer>();
    buffer_->setData(wave_.samples);
    buffer_->open(QIODevice::ReadOnly);
    sink_ = std::make_unique<QAudioSink>(device, wave_.format);
    sink_->start(buffer_.get());
}

void GunSound::Stop()
{
    // The sink goes first because it reads from the buffer released below.
    if (sink_) {
        sink_->stop();
        sink_.reset();
    }
    buffer_.reset();
}

void GunSound::Free()
{
    Stop();
    wave_ = WaveData{};
}

} // namespace qarvel
