# Sources of framework/docview.
