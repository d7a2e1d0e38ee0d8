#pragma once

#include "platform/cgeditor/render/Geometry.h"
#include "platform/image/Picture.h"

#include <functional>
#include <string>

// Draws pages with straight alpha.
namespace cg {

// The named picture at exactly this size; null when it cannot be had.
using PictureSource = std::function<SharedPicture(const std::string& name, int width, int height)>;

// Whether a standard raster is shown at 16:9 instead of 4:3.
void SetWideScreen(bool wide);
// The view of the video board's raster.
View RasterView();
// The largest view with square pixels and the raster's shape that fits a size.
View FittedView(int width, int height);

// A screen that holds the background alone; it never scrolls.
Picture RenderBackground(const Page& page, const View& view, const PictureSource& pictures);
void DrawShapes(Picture& canvas, const Page& page, const View& view, const PictureSource& pictures);
void DrawTexts(Picture& canvas, const Page& page, const View& view);

// All three. The view's scroll moves the text of a crawl, and the text and shapes of any other page.
Picture RenderPage(const Page& page, const View& view, const PictureSource& pictures);

// RenderPage, except that a roll that reaches beyond the screen is shrunk over its background until all of it shows,
// as a small picture of the page must show it.
Picture RenderAllOfPage(const Page& page, const View& view, const PictureSource& pictures);

// All that moves in a roll (text and shapes) or a crawl (text), with room for edges and shadows.
Bounds ScrollingExtent(const Page& page, float aspect);
// How many screens a page covers while it comes on: one, unless it rolls or crawls through.
double TravelScreens(const Page& page, float aspect);

// How far a style's ink may reach beyond its row, in units down.
float InkMargin(const TextStyle& style);

} // namespace cg
