# Sources of framework/drawing.
