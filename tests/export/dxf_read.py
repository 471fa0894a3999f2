"""Prints what ezdxf reads from a DXF file, as JSON: the header's units, the
layers, and the model space's polylines, lines and texts, each text with the
left and right ends of its box as ezdxf measures it."""
import json
import sys

import ezdxf
from ezdxf import bbox

doc = ezdxf.readfile(sys.argv[1])
entities = []
for entity in doc.modelspace():
    kind = entity.dxftype()
    item = {"type": kind, "layer": entity.dxf.layer}
    if kind == "LWPOLYLINE":
        item["closed"] = entity.closed
        item["points"] = [[x, y] for x, y in entity.vertices()]
    elif kind == "LINE":
        item["start"] = [entity.dxf.start.x, entity.dxf.start.y]
        item["end"] = [entity.dxf.end.x, entity.dxf.end.y]
    elif kind == "TEXT":
        item["text"] = entity.dxf.text
        item["height"] = entity.dxf.height
        box = bbox.extents([entity])
        item["left"] = box.extmin.x
        item["right"] = box.extmax.x
    entities.append(item)
print(json.dumps({
    "insunits": doc.header.get("$INSUNITS"),
    "layers": sorted(layer.dxf.name for layer in doc.layers),
    "entities": entities,
    "auditErrors": len(doc.audit().errors),
}))
