#pragma once

#include <cstddef>
#include <string_view>

#include "platform/win_types.h"

// The Windows drawing operations that the programs use, with their Windows
// meanings, over Qt's raster engine. Nothing here is antialiased: lines, arcs,
// ellipses and text are drawn with hard edges, as GDI draws them, because the
// skeleton mode keys out exactly-white pixels and a grey fringe would show.
//
// Texts are UTF-8; they become Qt's strings only inside this layer.

class QPaintDevice;

struct GdiObject;
struct DeviceContext;
using HGDIOBJ = GdiObject*;
using HPEN = HGDIOBJ;
using HFONT = HGDIOBJ;
using HBITMAP = HGDIOBJ;
using HDC = DeviceContext*;

inline constexpr int PS_SOLID = 0;
inline constexpr int PS_DOT = 2;

inline constexpr int BLACK_PEN = 7;
inline constexpr int SYSTEM_FONT = 13;

inline constexpr int TRANSPARENT = 1;

inline constexpr DWORD SRCCOPY = 0x00CC0020;

inline constexpr int FW_BOLD = 700;
inline constexpr BYTE SHIFTJIS_CHARSET = 128;

inline constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

// A new memory DC has no drawing surface but a 1 × 1 monochrome bitmap, and
// every new DC starts with BLACK_PEN, the white brush and SYSTEM_FONT (GNU
// Unifont, 16 pixels: 8 × 16 half-width, 16 × 16 full-width glyphs). `dc` is
// ignored: memory DCs are always compatible with the screen.
HDC CreateCompatibleDC(HDC dc);
BOOL DeleteDC(HDC dc);
// Returns the object of the same kind that was selected before, or nullptr
// when the object cannot be selected (a bitmap into a window DC, or into a
// second DC while it is selected in one).
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
// Stock objects are never deleted; an object selected into a DC is not deleted
// either (FALSE), as on Windows.
BOOL DeleteObject(HGDIOBJ object);
// BLACK_PEN or SYSTEM_FONT; nullptr for anything else.
HGDIOBJ GetStockObject(int index);

class CDC;

class CGdiObject {
  public:
    CGdiObject() = default;
    virtual ~CGdiObject();
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;

    BOOL DeleteObject();
    HGDIOBJ GetSafeHandle() const { return m_hObject; }

    HGDIOBJ m_hObject = nullptr;

  protected:
    BOOL Attach(HGDIOBJ object);
};

class CPen : public CGdiObject {
  public:
    // PS_SOLID or PS_DOT; widths up to 1 are one-pixel lines, wider solid pens
    // have round ends. A dotted pen is always one pixel wide.
    BOOL CreatePen(int style, int width, COLORREF color);
};

class CFont : public CGdiObject {
  public:
    // A positive height is the cell height in pixels, a negative one the
    // character height. A face that is not installed is stood in for by a
    // similar installed one ("MS ゴシック" by IPAGothic, VL Gothic, Noto Sans CJK
    // JP); whatever is missing, some font is always used.
    BOOL CreateFontA(int height, int width, int escapement, int orientation, int weight,
                     BYTE italic, BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision,
                     BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily, const char* faceName);
};

class CBitmap : public CGdiObject {
  public:
    // A colour bitmap like the DC's surface (monochrome for a memory DC that
    // holds a monochrome bitmap). Fails for a size that is not positive or
    // cannot be allocated.
    BOOL CreateCompatibleBitmap(CDC* dc, int width, int height);
    // One plane of one bit per pixel is monochrome, of eight bits a picture
    // kept in a table of up to 256 colours, anything else colour; the bits
    // start black. An eight-bit picture is only copied to and from
    // (StretchBlt, and TransparentBlt from it): drawing on it changes nothing.
    // A copy into it is exact: each colour new to it joins its table, and a
    // picture that would need a 257th colour becomes a full-colour one.
    BOOL CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel);
    // Copies up to `count` bytes of a colour bitmap's pixels into `bits`, row
    // after row from the top, a pixel a DWORD 0x00RRGGBB whatever its depth;
    // returns the bytes copied. A monochrome bitmap is refused (0).
    DWORD GetBitmapBits(DWORD count, void* bits) const;
    operator HBITMAP() const { return m_hObject; }
};

class CDC {
  public:
    CDC() = default;
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    BOOL Attach(HDC dc);
    HDC Detach();

    // Each returns the previously selected object of its kind.
    CPen* SelectObject(CPen* pen);
    CFont* SelectObject(CFont* font);
    CBitmap* SelectObject(CBitmap* bitmap);
    CGdiObject* SelectStockObject(int index);

    COLORREF SetTextColor(COLORREF color);
    // Text never paints its cell's background: TRANSPARENT is the only mode,
    // and the programs set it before any text. Any other mode is refused (0).
    int SetBkMode(int mode);

    // (x, y) is the top-left corner of the text's cell.
    BOOL TextOutA(int x, int y, std::string_view text);
    CSize GetTextExtentPoint32A(std::string_view text) const;

    void FillSolidRect(const CRect& rect, COLORREF color);
    CPoint MoveToEx(int x, int y);
    // The end point itself is not drawn.
    BOOL LineTo(int x, int y);
    // Counter-clockwise on screen from where the ray from the box's centre
    // through the start point meets the ellipse to where the ray through the
    // end point does; equal rays give the whole ellipse. A box given right to
    // left or bottom-up is the same box.
    BOOL Arc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd);
    // The outline in the selected pen around a white inside: the brush of a DC
    // is always the stock white brush. The pen must be solid and wider than
    // one pixel, as the dial's is; any other pen is refused (FALSE).
    BOOL Ellipse(int left, int top, int right, int bottom);
    // Narrows where drawing changes pixels to the part of the present clip
    // (at first the whole surface) within `rect`.
    void IntersectClipRect(const CRect& rect);
    // Drawing is clipped no more; no regions are offered, so nullptr only.
    void SelectClipRgn(std::nullptr_t);

    // A one-to-one copy: SRCCOPY only, the source must be a memory DC, and the
    // sizes must be positive and equal; a call that asks for scaling is
    // refused (FALSE) and copies nothing. Into an eight-bit picture only from
    // a full-colour one.
    BOOL StretchBlt(int x, int y, int width, int height, CDC* source, int xSource, int ySource,
                    int widthSource, int heightSource, DWORD rop);
    // Copies the pixels of the source that are not `transparent`, leaving
    // the others as they are. The source must be a memory DC on a full-colour
    // or an eight-bit picture, the target a full-colour one (a window's frame
    // or a memory DC); sizes must be positive and equal (no stretching).
    BOOL TransparentBlt(int xDest, int yDest, int nDestWidth, int nDestHeight, CDC* pSrcDC,
                        int xSrc, int ySrc, int nSrcWidth, int nSrcHeight, UINT transparent);

    HDC m_hDC = nullptr;

  protected:
    // A DC that paints on a Qt paint device (a widget during its paint event,
    // an image), with the defaults of a new DC. For the window layer's DCs.
    explicit CDC(QPaintDevice* device);
};
