// One libFuzzer target: the check named by KW_FUZZ_TARGET on every input; a failed check aborts,
// which libFuzzer reports as a crash and keeps the input.
#include "properties.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const kwfuzz::Target* target = kwfuzz::targetFind(KW_FUZZ_TARGET);
    if (!target) std::abort();
    const QString why =
        target->check(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!why.isEmpty()) {
        std::fprintf(stderr, "%s: %s\n", KW_FUZZ_TARGET, why.toLocal8Bit().constData());
        std::abort();
    }
    return 0;
}
