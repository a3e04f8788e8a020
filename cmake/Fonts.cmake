# Finds the system's fonts, and gives the code each one's path as a definition.
function(vortaxa_find_font definition file)
    find_file(${definition} ${file} REQUIRED NO_DEFAULT_PATH
        PATHS /usr/share /usr/local/share
        PATH_SUFFIXES fonts/truetype/roboto/unhinted fonts/truetype/play fonts/truetype/materialdesignicons-webfont
                      fonts-materialdesignicons-webfont/css)
    target_compile_definitions(vortaxa-options INTERFACE ${definition}="${${definition}}")
endfunction()

vortaxa_find_font(VORTAXA_FONT_REGULAR RobotoCondensed-Regular.ttf)
vortaxa_find_font(VORTAXA_FONT_BOLD RobotoCondensed-Bold.ttf)
vortaxa_find_font(VORTAXA_FONT_BOLD_ITALIC RobotoCondensed-BoldItalic.ttf)
vortaxa_find_font(VORTAXA_FONT_DIGITS Play-Bold.ttf)
vortaxa_find_font(VORTAXA_FONT_ICONS materialdesignicons-webfont.ttf)
vortaxa_find_font(VORTAXA_FONT_ICON_NAMES materialdesignicons.css)
