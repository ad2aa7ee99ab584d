// `vexa assets sheet`: a contact sheet of every sprite frame of every sprite
// sheet in the built asset tree, each with its name under it, so the whole set
// can be looked at in one picture.
#include <ft2build.h>
#include FT_FREETYPE_H
#include <png.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "tools/tool_registry.h"

namespace {

namespace fs = std::filesystem;

// Rows are packed without padding, so pixel (x, y) starts at (y * w + x) * 4.
struct Picture {
    int w = 0, h = 0;
    std::vector<uint8_t> px;  // straight RGBA
};

// Uses libpng's simplified interface: the first call reads the header, and the second converts
// whatever the file holds to 8-bit RGBA. On false, out may already have a size, so its content
// must not be used.
bool readPng(const std::string& path, Picture& out) {
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&img, path.c_str())) return false;
    img.format = PNG_FORMAT_RGBA;
    out.w = int(img.width), out.h = int(img.height);
    // PNG_IMAGE_SIZE depends on img.format, so the format has to be set before the buffer is
    // sized.
    out.px.resize(PNG_IMAGE_SIZE(img));
    bool ok = png_image_finish_read(&img, nullptr, out.px.data(), 0, nullptr) != 0;
    png_image_free(&img);
    return ok;
}

bool writePng(const std::string& path, const Picture& p) {
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    img.width = p.w, img.height = p.h, img.format = PNG_FORMAT_RGBA;
    return png_image_write_to_file(&img, path.c_str(), 0, p.px.data(), 0, nullptr) != 0;
}

// "{{x,y},{w,h}}" or "{w,h}": the numbers in order.
std::vector<int> numbers(const std::string& s) {
    std::vector<int> v;
    const char* p = s.c_str();
    while (*p) {
        if ((*p >= '0' && *p <= '9') || *p == '-') {
            char* end = nullptr;
            // strtod moves end past the whole number, fraction included, so "12.5" gives one
            // entry, 12, and not two. "{{2,3},{40,50}}" gives 2, 3, 40, 50.
            v.push_back(int(std::strtod(p, &end)));
            p = end;
        } else {
            ++p;
        }
    }
    return v;
}

// x and y are the frame's corner on the page; w and h are its size as shown, even when it is
// stored rotated.
struct FrameRef {
    std::string name;
    int x, y, w, h;
    bool rotated;
};

// A plist dict holds keys and values as alternating siblings, so the value is the element right
// after its key. A missing key gives an empty node, whose text and name read as empty strings, so
// callers can chain calls without a test.
pugi::xml_node valueOf(pugi::xml_node dict, const char* key) {
    for (pugi::xml_node k = dict.child("key"); k; k = k.next_sibling("key"))
        if (std::strcmp(k.text().get(), key) == 0) return k.next_sibling();
    return {};
}

// Appends the sheet's frames to the list and sets page to the texture's file name as the metadata
// gives it. False means the file did not load or has no frames or metadata.
bool readSheet(const std::string& path, std::vector<FrameRef>& frames, std::string& page) {
    pugi::xml_document doc;
    if (!doc.load_file(path.c_str())) return false;
    pugi::xml_node root = doc.child("plist").child("dict");
    pugi::xml_node fr = valueOf(root, "frames"), meta = valueOf(root, "metadata");
    if (!fr || !meta) return false;  // particle lists and other plists have no frames
    page = valueOf(meta, "textureFileName").text().get();
    for (pugi::xml_node k = fr.child("key"); k; k = k.next_sibling("key")) {
        pugi::xml_node d = k.next_sibling("dict");
        std::vector<int> r = numbers(valueOf(d, "frame").text().get());
        // An entry without exactly four numbers is left out, and the rest of the sheet is still
        // used.
        if (r.size() != 4) continue;
        // Plist booleans are the elements <true/> and <false/>, so the test looks at the element's
        // name, not its text.
        frames.push_back(
            {k.text().get(), r[0], r[1], r[2], r[3], std::strcmp(valueOf(d, "rotated").name(), "true") == 0});
    }
    return true;
}

// Owns one FreeType library and one face. When the font cannot be opened face_ stays null and draw
// does nothing, so the contact sheet still comes out, only without names.
class Text {
  public:
    Text() {
        if (FT_Init_FreeType(&lib_) == 0)
            FT_New_Face(lib_, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0, &face_);
    }
    ~Text() {
        // The face goes first: closing the library also destroys its faces, and the handle would
        // then be dangling.
        if (face_) FT_Done_Face(face_);
        if (lib_) FT_Done_FreeType(lib_);
    }
    // Draws dark text centred at (cx, baseline y), clipped to maxW.
    void draw(Picture& p, const std::string& s, int cx, int y, int size, int maxW) {
        if (!face_) return;
        FT_Set_Pixel_Sizes(face_, 0, size);
        // A first pass measures the text so that it can be centred. Each byte is taken as one
        // character code, which fits ASCII names.
        int w = 0;
        for (char ch : s)
            if (FT_Load_Char(face_, (unsigned char)ch, FT_LOAD_DEFAULT) == 0)
                w += face_->glyph->advance.x >> 6;
        // A text wider than maxW starts at the left limit and loses its end. With maxW 146, a
        // width of 100 starts at cx - 50 and a width of 200 at cx - 73.
        int pen = cx - std::min(w, maxW) / 2, left = cx - maxW / 2, right = cx + maxW / 2;
        for (char ch : s) {
            if (FT_Load_Char(face_, (unsigned char)ch, FT_LOAD_RENDER)) continue;
            FT_GlyphSlot g = face_->glyph;
            for (unsigned r = 0; r < g->bitmap.rows; ++r)
                for (unsigned c = 0; c < g->bitmap.width; ++c) {
                    int x = pen + g->bitmap_left + int(c), yy = y - g->bitmap_top + int(r);
                    if (x < left || x >= right || x < 0 || yy < 0 || x >= p.w || yy >= p.h) continue;
                    float a = g->bitmap.buffer[r * g->bitmap.pitch + c] / 255.0f;
                    uint8_t* d = &p.px[(size_t(yy) * p.w + x) * 4];
                    // Moves the colour towards dark grey 30 by the glyph's coverage. Alpha is left
                    // as it was.
                    for (int k = 0; k < 3; ++k) d[k] = uint8_t(d[k] * (1 - a) + 30 * a);
                }
            pen += g->advance.x >> 6;
        }
    }

  private:
    FT_Library lib_ = nullptr;
    FT_Face face_ = nullptr;
};

// Copies a frame, scaled down to fit box x box, onto a checkered cell at (ox, oy).
void blit(Picture& out, const Picture& page, const FrameRef& f, int ox, int oy, int box) {
    int fw = std::max(1, f.w), fh = std::max(1, f.h);  // the picture as shown, unturned
    // The scale never exceeds 1, so small frames keep their size. A 264 x 100 frame in a box of
    // 132 gets scale 0.5, is drawn 132 x 50 and starts 41 pixels below the top of the box.
    float scale = std::min(1.0f, std::min(float(box) / fw, float(box) / fh));
    int dw = std::max(1, int(fw * scale)), dh = std::max(1, int(fh * scale));
    int x0 = ox + (box - dw) / 2, y0 = oy + (box - dh) / 2;
    for (int y = 0; y < dh; ++y)
        for (int x = 0; x < dw; ++x) {
            // Takes the nearest source pixel for each target pixel. For a rotated frame at (10,
            // 20) with w 30 and h 50, the shown corner (0, 0) is read from page pixel (59, 20),
            // and moving right in the shown picture moves down the page.
            int sx = int(x / scale), sy = int(y / scale);
            // A rotated frame is stored turned clockwise, h wide and w tall on the page.
            int px = f.rotated ? f.x + (fh - 1 - sy) : f.x + sx, py = f.rotated ? f.y + sx : f.y + sy;
            // Pixels off the page are skipped and leave the checkers visible. The target is not
            // tested, so the caller must pass a box that lies wholly inside out.
            if (px < 0 || py < 0 || px >= page.w || py >= page.h) continue;
            const uint8_t* s = &page.px[(size_t(py) * page.w + px) * 4];
            uint8_t* d = &out.px[(size_t(y0 + y) * out.w + x0 + x) * 4];
            float a = s[3] / 255.0f;
            for (int k = 0; k < 3; ++k) d[k] = uint8_t(d[k] * (1 - a) + s[k] * a);
        }
}

// Works in two passes: it loads all matching sheets first, because the picture's height depends on
// their frame counts, and then paints them from top to bottom.
int sheetMain(const vexa::ToolArgs& args) {
    if (vexa::toolFlag(args, "--help")) {
        std::printf(
            "usage: vexa assets sheet --out FILE.png [--assets DIR] [--only NAME]\n"
            "  draws every frame of every sprite sheet under DIR (default: the assets next to vexa)\n"
            "  with its name; --only keeps the sheets whose name contains NAME\n");
        return 0;
    }
    std::string out, dir, only, err;
    if (!vexa::toolOption(args, "--out", out, err) || out.empty())
        return vexa::toolFail("assets sheet", err.empty() ? "--out FILE.png is required" : err);
    // False with an empty err is taken as the option not being given, and only then is the default
    // folder worked out.
    if (!vexa::toolOption(args, "--assets", dir, err)) {
        if (!err.empty()) return vexa::toolFail("assets sheet", err);
        char buf[4096];
        // readlink adds no terminating zero, so the string is built from the returned length. If
        // the link cannot be read, "assets" under the current directory is used.
        ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
        dir = n > 0 ? (fs::path(std::string(buf, size_t(n))).parent_path() / "assets").string() : "assets";
    }
    if (!vexa::toolOption(args, "--only", only, err) && !err.empty())
        return vexa::toolFail("assets sheet", err);
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return vexa::toolFail("assets sheet", "no asset folder at " + dir);

    struct Entry {
        std::string sheet;
        Picture page;
        std::vector<FrameRef> frames;
    };
    std::vector<std::string> plists;
    for (auto& e : fs::recursive_directory_iterator(dir, ec))
        if (e.path().extension() == ".plist") plists.push_back(e.path().string());
    // Directory order is unspecified; sorting gives the same layout for the same tree.
    std::sort(plists.begin(), plists.end());
    std::vector<Entry> sheets;
    size_t total = 0;
    for (auto& p : plists) {
        // The filter looks at the file name without folder or extension.
        if (!only.empty() && fs::path(p).stem().string().find(only) == std::string::npos) continue;
        Entry e;
        std::string page;
        // Plists that are not sprite sheets are passed over silently, while a sheet whose page
        // cannot be read is reported and the others go on.
        if (!readSheet(p, e.frames, page) || e.frames.empty()) continue;
        if (!readPng((fs::path(p).parent_path() / page).string(), e.page)) {
            std::fprintf(stderr, "vexa assets sheet: cannot read the page of %s\n", p.c_str());
            continue;
        }
        e.sheet = fs::relative(p, dir).string();
        // Counted before the move below, which leaves e.frames without a dependable size.
        total += e.frames.size();
        sheets.push_back(std::move(e));
    }
    if (sheets.empty()) return vexa::toolFail("assets sheet", "no sprite sheets under " + dir);

    // The box has 9 pixels on either side, 132 + 18 = 150, with 6 above it and 28 below for the
    // name, 132 + 34 = 166.
    const int box = 132, cellW = 150, cellH = 166, cols = 12, header = 30;
    int rows = 0;
    // Rounds up to whole rows, and each sheet starts a new one: 25 frames take (25 + 11) / 12 = 3
    // rows.
    for (auto& s : sheets) rows += int((s.frames.size() + cols - 1) / cols);
    Picture pic;
    pic.w = cols * cellW;
    pic.h = rows * cellH + int(sheets.size()) * header;
    // Starts as opaque white. Later drawing changes only the three colour bytes, so the alpha of
    // 255 holds to the end.
    pic.px.assign(size_t(pic.w) * pic.h * 4, 255);
    Text text;
    int y = 0;
    for (auto& s : sheets) {
        for (int yy = y; yy < y + header; ++yy)
            for (int x = 0; x < pic.w; ++x) {
                uint8_t* d = &pic.px[(size_t(yy) * pic.w + x) * 4];
                d[0] = 200, d[1] = 220, d[2] = 240;
            }
        text.draw(pic, s.sheet + "  (" + std::to_string(s.frames.size()) + " frames)", pic.w / 2, y + 21, 16,
                  pic.w);
        y += header;
        for (size_t i = 0; i < s.frames.size(); ++i) {
            // Frame 14 lands in column 2 of row 1, so cx is 300 and cy is y + 166.
            int cx = int(i % cols) * cellW, cy = y + int(i / cols) * cellH;
            for (int yy = 0; yy < box; ++yy)
                for (int xx = 0; xx < box; ++xx) {
                    // Squares of 12 pixels in two light greys make transparent parts of a frame
                    // visible. They must be painted before blit, which blends onto what is there.
                    uint8_t v = ((xx / 12 + yy / 12) % 2) ? 235 : 250;
                    uint8_t* d = &pic.px[(size_t(cy + 6 + yy) * pic.w + cx + 9 + xx) * 4];
                    d[0] = d[1] = d[2] = v;
                }
            blit(pic, s.page, s.frames[i], cx + 9, cy + 6, box);
            text.draw(pic, s.frames[i].name, cx + cellW / 2, cy + box + 22, 11, cellW - 4);
        }
        // Must round as the row count above does, or the sheets would no longer fit the height
        // allocated for them.
        y += int((s.frames.size() + cols - 1) / cols) * cellH;
    }
    if (!writePng(out, pic)) return vexa::toolFail("assets sheet", "cannot write " + out);
    std::printf("%zu frames of %zu sheets -> %s\n", total, sheets.size(), out.c_str());
    return 0;
}

// Drops the subcommand word before passing the arguments on. A bare call prints the usage but
// returns 2, while --help returns 0.
int assetsMain(const vexa::ToolArgs& args) {
    if (!args.empty() && args[0] == "sheet") return sheetMain(vexa::ToolArgs(args.begin() + 1, args.end()));
    if (args.empty() || args[0] == "--help") {
        std::printf("usage: vexa assets sheet --out FILE.png [--assets DIR] [--only NAME]\n");
        return args.empty() ? 2 : 0;
    }
    return vexa::toolFail("assets", "unknown subcommand '" + args[0] + "' (try: sheet)");
}

vexa::ToolRegistration reg("assets", "look at the built pictures (sheet: contact sheet of all frames)",
                           assetsMain);

}  // namespace
