// Icon 128 (IDR_MAINFRAME): a padlock on a blue tile, 32 x 32 and 16 x 16, 16 colours.

#include "app/resource.h"
#include "platform/Resources.h"

namespace {

// clang-format off
const char* const Icon32[] = {
    "32 32 8 1",
    ". c None",
    "W c #FFFFFF",
    "Y c #FFFF00",
    "d c #808080",
    "k c #000000",
    "n c #000080",
    "o c #808000",
    "s c #C0C0C0",
    "....kkkkkkkkkkkkkkkkkkkkkkkk....",
    "..kknnnnnnnnnnnnnnnnnnnnnnnnkk..",
    ".knnnnnnnnnnnnnnnnnnnnnnnnnnnnk.",
    ".knnnnnnnnnnnnnnnnnnnnnnnnnnnnk.",
    "knnnnnnnnnnnnnnnnnnnnnnnnnnnnnnk",
    "knnnnnnnnnnnnnnnnnnnnnnnnnnnnnnk",
    "knnnnnnnnnnnnnddddnnnnnnnnnnnnnk",
    "knnnnnnnnnnnddssssddnnnnnnnnnnnk",
    "knnnnnnnnnndssssssssdnnnnnnnnnnk",
    "knnnnnnnnndsssnnnnsssdnnnnnnnnnk",
    "knnnnnnnnddssnnnnnnssddnnnnnnnnk",
    "knnnnnnnndssnnnnnnnnssdnnnnnnnnk",
    "knnnnnnnndssnnnnnnnnssdnnnnnnnnk",
    "knnnnnnnndssnnnnnnnnssdnnnnnnnnk",
    "knnnnnnnndssnnnnnnnnssdnnnnnnnnk",
    "knnnnnoooooooooooooooooooonnnnnk",
    "knnnnnoooooooooooooooooooonnnnnk",
    "knnnnnooWWWWWWWWWWWWWWYYoonnnnnk",
    "knnnnnooYYYYYYYkkYYYYYYYoonnnnnk",
    "knnnnnooYYYYYYkkkkYYYYYYoonnnnnk",
    "knnnnnooYYYYYYkkkkYYYYYYoonnnnnk",
    "knnnnnooYYYYYYkkkkYYYYYYoonnnnnk",
    "knnnnnooYYYYYYYkkYYYYYYYoonnnnnk",
    "knnnnnooYYYYYYYkkYYYYYYYoonnnnnk",
    "knnnnnooYYYYYYYkkYYYYYYYoonnnnnk",
    "knnnnnooYYYYYYYYYYYYYYYYoonnnnnk",
    "knnnnnoooooooooooooooooooonnnnnk",
    "knnnnnoooooooooooooooooooonnnnnk",
    ".knnnnnnnnnnnnnnnnnnnnnnnnnnnnk.",
    ".knnnnnnnnnnnnnnnnnnnnnnnnnnnnk.",
    "..kknnnnnnnnnnnnnnnnnnnnnnnnkk..",
    "....kkkkkkkkkkkkkkkkkkkkkkkk...."
};

// The first string holds width, height, number of colours and characters per pixel, and it has to
// agree with what follows: 7 colour lines and 16 rows of 16 characters, 24 strings in all. Adding
// a colour means raising the 7 as well. White is not declared here, so a W would name no colour.
// The dots stand only at the four corners, which stay transparent. IconExport.cpp takes the
// largest image whose width divides the size, so 48 is this one tripled (48 % 32 is 16), while 64
// comes from the larger image.
const char* const Icon16[] = {
    "16 16 7 1",
    ". c None",
    "Y c #FFFF00",
    "d c #808080",
    "k c #000000",
    "n c #000080",
    "o c #808000",
    "s c #C0C0C0",
    ".kkkkkkkkkkkkkk.",
    "knnnnnnnnnnnnnnk",
    "knnnnnnnnnnnnnnk",
    "knnnnnddddnnnnnk",
    "knnnndssssdnnnnk",
    "knnnnsnnnnsnnnnk",
    "knnndsnnnnsdnnnk",
    "knnndsnnnnsdnnnk",
    "knnoYYYYYYYYonnk",
    "knnoYYYkkYYYonnk",
    "knnoYYYkkYYYonnk",
    "knnoYYYkkYYYonnk",
    "knnoYYYkkYYYonnk",
    "knnoooooooooonnk",
    "knnnnnnnnnnnnnnk",
    ".kkkkkkkkkkkkkk."
};
// clang-format on

const ResourceRegistrar registrar([] { RegisterIcon({IDR_MAINFRAME, {Icon32, Icon16}}); });

}  // namespace
