// The picture codec compiled into the fuzz targets, so its decoding is instrumented too: the system's shared
// copy of the same library is invisible to coverage guidance and to the sanitizers.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
