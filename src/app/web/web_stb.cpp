// The desktop links Debian's compiled stb; the web build compiles the PNG writer it uses here.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
