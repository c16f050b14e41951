// Fuzzes the Windows metafile (WMF) player as the metafile player program runs it: libwmf with
// its gd device, writing a PNG that is read back. Any input may be rejected; a crash, a
// sanitizer report, a hang or a picture of another size than asked for is a finding.
//
// The player draws with the standard Type 1 fonts (fonts-urw-base35); without them every input
// is rejected and the run would test nothing, so it stops at once.

#include "ui/metafile/MetafileRender.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Small, so that a run plays many inputs; the records are read the same at any size.
constexpr QSize PictureSize(64, 48);

} // namespace

// The player program runs under an address-space limit, where an allocation larger than the
// limit fails and the decoder has to cope with it; so it does here.
extern "C" const char *__asan_default_options()
{
    return "allocator_may_return_null=1:max_allocation_size_mb=1024";
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    const QStringList missing = metafile::missingWmfFonts(metafile::defaultWmfFontDir());
    if (!missing.isEmpty()) {
        std::fprintf(stderr, "fuzz_wmf: the player's fonts are missing in %s\n",
                     qPrintable(metafile::defaultWmfFontDir()));
        std::exit(1);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QImage picture = metafile::renderWmf(bytes, PictureSize);
    if (!picture.isNull() && picture.size() != PictureSize)
        std::abort();
    return 0;
}
