# Foam follows the thing that lathers here while the finger carries it.
extends Node

var drag = null
var lathering = null
var foam = null

func setup(d):
	drag = d
	foam = CPUParticles2D.new()
	foam.emitting = false
	get_parent().add_child(foam)
	var area = get_parent()
	if area is Area2D:
		area.connect("area_entered", self, "_on_enter")

func _on_enter(other):
	lathering = other.get_parent()

func _process(_delta):
	if lathering == null:
		return
	if drag == null or drag.carried != lathering or not lathering.is_visible_in_tree():
		lathering = null
		foam.emitting = false
		return
	foam.global_position = lathering.global_position
	if not foam.emitting:
		foam.emitting = true
