/*
 * Encodes one channel of float samples into a complete Ogg Vorbis file in memory. Three header
 * packets come first; then the samples pass in chunks through analysis into blocks, from blocks
 * into packets and from packets into pages, which are appended to the result. Settings that cannot
 * be used return an Error before any encoding starts.
 */
#include "tools/assets/ogg_writer.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstring>

namespace pelorine::assets {
namespace {

// The page only points into the stream's buffers, so its bytes are copied before the next libogg
// call.
void Append(std::vector<std::uint8_t>& out, const ogg_page& page) {
  out.insert(out.end(), page.header, page.header + page.header_len);
  out.insert(out.end(), page.body, page.body + page.body_len);
}

// Owns the libvorbis state for one encode.
struct Encoder {
  vorbis_info info{};
  vorbis_comment comment{};
  vorbis_dsp_state dsp{};
  vorbis_block block{};
  ogg_stream_state stream{};
  // Set once dsp, block and stream are initialised. If the settings are refused before that, the
  // destructor clears only info and comment.
  bool dspReady = false;
  Encoder() {
    vorbis_info_init(&info);
    vorbis_comment_init(&comment);
  }
  ~Encoder() {
    if (dspReady) {
      ogg_stream_clear(&stream);
      vorbis_block_clear(&block);
      vorbis_dsp_clear(&dsp);
    }
    // info goes last because the dsp state refers to it.
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
  }
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;
};

}  // namespace

Result<std::vector<std::uint8_t>> EncodeOggVorbis(std::span<const float> samples, int sampleRate,
                                                  float quality) {
  // libvorbis quietly clamps out-of-range qualities; say so instead.
  if (quality < -0.1F || quality > 1.0F) return Error{"Vorbis quality must lie between -0.1 and 1"};
  if (sampleRate <= 0) return Error{"sample rate must be positive"};
  Encoder e;
  if (vorbis_encode_init_vbr(&e.info, 1, sampleRate, quality) != 0)
    return Error{"libvorbis refused the encoder settings"};
  vorbis_analysis_init(&e.dsp, &e.info);
  vorbis_block_init(&e.dsp, &e.block);
  ogg_stream_init(&e.stream, 0x50454C4F);  // fixed serial keeps the output stable
  e.dspReady = true;

  std::vector<std::uint8_t> out;
  ogg_packet header{}, headerComment{}, headerCode{};
  vorbis_analysis_headerout(&e.dsp, &e.comment, &header, &headerComment, &headerCode);
  ogg_stream_packetin(&e.stream, &header);
  ogg_stream_packetin(&e.stream, &headerComment);
  ogg_stream_packetin(&e.stream, &headerCode);
  // Flushing forces the headers out now, since Vorbis audio must start on a new page.
  ogg_page page{};
  while (ogg_stream_flush(&e.stream, &page) != 0) Append(out, page);

  const std::size_t chunk = 4096;
  std::size_t at = 0;
  // Makes one extra pass to mark the end: 10000 samples go in as 4096, 4096, 1808 and 0. Empty
  // input goes straight to that last pass.
  for (;;) {
    const std::size_t n = std::min(chunk, samples.size() - at);
    if (n == 0) {
      vorbis_analysis_wrote(&e.dsp, 0);  // end of stream
    } else {
      float** buffer = vorbis_analysis_buffer(&e.dsp, static_cast<int>(n));
      std::memcpy(buffer[0], samples.data() + at, n * sizeof(float));
      vorbis_analysis_wrote(&e.dsp, static_cast<int>(n));
      at += n;
    }
    // Takes out every block that is ready; after the end mark this also drains what the encoder
    // held back, so the break has to come after it.
    while (vorbis_analysis_blockout(&e.dsp, &e.block) == 1) {
      vorbis_analysis(&e.block, nullptr);
      vorbis_bitrate_addblock(&e.block);
      ogg_packet packet{};
      while (vorbis_bitrate_flushpacket(&e.dsp, &packet) != 0) {
        ogg_stream_packetin(&e.stream, &packet);
        while (ogg_stream_pageout(&e.stream, &page) != 0) Append(out, page);
      }
    }
    if (n == 0) break;
  }
  while (ogg_stream_flush(&e.stream, &page) != 0) Append(out, page);
  return out;
}

}  // namespace pelorine::assets
