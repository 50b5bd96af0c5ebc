// The picture decoder compiled into the fuzz targets, so its decoding is instrumented too: the system's shared
// copy of the same library is invisible to coverage guidance and to the sanitizers.
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
