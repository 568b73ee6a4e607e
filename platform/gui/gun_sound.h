#pragma once
// The start-gun sound: a wave held in memory and played asynchronously, so the replay goes on
// while it sounds. Playing again restarts it.

#include <QAudioFormat>
#include <QBuffer>
#include <QByteArray>
#include <QString>

#include <memory>

class QAudioSink;

namespace qarvel {

struct WaveData {
    QAudioFormat format;
    QByteArray samples; // the PCM data chunk
};

// Parses a RIFF/WAVE file of 8- or 16-bit PCM. Returns false when the bytes are no such wave.
bool ParseWave(const QByteArray& bytes, WaveData& wave);

class GunSound {
public:
    GunSound();
    ~GunSound();

    // Takes a wave file's bytes; false (and nothing to play) when they are no PCM wave.
    bool Load(const QByteArray& waveFile);
    // Loads a wave from the program's resources (":/GUN.wav" for the gun).
    bool LoadResource(const QString& name);
    bool Loaded() const { return !wave_.samples.isEmpty(); }
    const WaveData& Wave() const { return wave_; }
    // Starts playing; returns at once. Without an audio output it does nothing.
    void Play();
    void Stop();
    void Free();

private:
    WaveData wave_;
    std::unique_ptr<QBuffer> buffer_;
    std::unique_ptr<QAudioSink> sink_;
};

} // namespace qarvel
