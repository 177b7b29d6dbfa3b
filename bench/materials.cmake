# Materials through the library, against the bare parse of the XML toolkit.
