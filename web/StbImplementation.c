/* The stb parts the game uses (text rasterising, PNG writing), compiled for
   the browser build; the desktop links Debian's libstb instead. */
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
