# A per-frame script with nothing to do this frame.
extends Node

func _process(_delta):
	pass
