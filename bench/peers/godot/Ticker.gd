# A per-frame script like one of our behaviours: a little state read and written each frame.
extends Node2D

var ticks = 0
var speed = 1

func _process(_delta):
	ticks += speed
